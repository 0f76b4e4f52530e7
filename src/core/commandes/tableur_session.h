#pragma once
// The spreadsheet link bound to the main window's session: its options, its
// parameter file, its read command and its calculation. The window keeps one
// LienTableur made from this context for the whole run.

#include <functional>

#include "core/fichiers/tableur.h"

namespace ionaris {

class Session;

// `quitter` is the window's quit command (the sheet choice window's "Quitter").
ContexteTableur contexte_tableur(Session& session, const IonTable& ions, const MessageCatalogue& messages,
                                 Interaction& ui, std::function<void()> quitter = {});

// Hands the session's workbook entry (command line, recent files, read command)
// to the link.
void brancher_classeurs(Session& session, LienTableur& lien);

}  // namespace ionaris
