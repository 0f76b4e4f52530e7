#pragma once
// The group table of the main window (StringGrid2) over the document's legends,
// the colours of the group cells of the analysis table, and the question
// dialog with its number field for the group commands.

#include <QColor>
#include <functional>
#include <string>
#include <utility>

#include "gui/ModeleGrille.h"

namespace ionaris {

struct Document;
class Interaction;
class Historique;
class MessageCatalogue;
class TForm1;

// Legends are typed in column "Légende" only, and each legend typed is a step
// of the history.
class ModeleGroupes : public ModeleGrille {
  Q_OBJECT
 public:
  ModeleGroupes(Document& doc, Historique& historique, const MessageCatalogue& messages, QObject* parent);
  bool setData(const QModelIndex& i, const QVariant& v, int role) override;
  Qt::ItemFlags flags(const QModelIndex& i) const override;
  QVariant data(const QModelIndex& i, int role) const override;
  int courant = 1;
  std::function<void()> apres_saisie;

 private:
  Document& doc_;
  Historique& historique_;
  const MessageCatalogue& messages_;
};

using QuestionAvecChamp = std::function<char(const std::string&, const std::string&, const std::string&,
                                             const std::string&, const std::string&, const std::string&,
                                             std::string&)>;
// The question dialog with its number field, when the program's dialog is there.
QuestionAvecChamp question_avec_champ(TForm1& fenetre);

}  // namespace ionaris
