#pragma once
// The user manual, written as Markdown beside the data and set as a PDF by the
// program's own text layout, so that the build ships it without any other tool.

#include <QString>

namespace ionaris {

// Lays out `markdown` on A4 pages with page numbers and writes the PDF at
// `pdf`; false (and `erreur` says why) when it cannot be written.
bool ecrire_manuel_pdf(const QString& markdown, const QString& titre, const QString& pdf, QString* erreur = nullptr);

}  // namespace ionaris
