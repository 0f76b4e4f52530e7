#pragma once
// TForm6: the export dialog. It shows a preview of the named diagram, a size box
// and, when saving, the file types; "OK" copies the drawing to the clipboard (PNG,
// SVG and EMF of the same drawing) or saves it as a file.

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <string>

#include "render/exporter_image.h"

class QGroupBox;
class QPushButton;

namespace ionaris {

class Interaction;
class MessageCatalogue;
class ParameterFile;

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  TForm6(TrouverDessin trouver, DiagramPage& page, Interaction& ui, const MessageCatalogue& messages,
         ParameterFile* parametres, QWidget* parent = nullptr);

  // The diagram's name and the mode letter ('C' or 'F'), then the dialog, modal.
  void ouvrir(const std::string& nom, char mode);
  // What opening does without showing: captions in the current language, the
  // file types, labels and the preview.
  void activer(const std::string& nom, char mode);
  // "OK": the export in the mode of the dialog; the dialog closes.
  void valider();

  const std::string& nom_diagramme() const { return nom_; }
  char mode() const { return mode_; }
  TypeImage type_choisi() const;
  const ResultatExport& dernier_resultat() const { return resultat_; }

  QSpinBox* SpinEdit1 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QGroupBox* groupe_types = nullptr;
  QLabel* apercu = nullptr;
  QLabel* legende_taille = nullptr;
  QLabel* etiquette_nom = nullptr;
  QLabel* etiquette_mode = nullptr;  // hidden
  QLabel* resultat1 = nullptr;
  QLabel* resultat2 = nullptr;
  QPushButton* bouton_ok = nullptr;
  QPushButton* bouton_retour = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void montrer_apercu(const QImage& image);
  ContexteExport contexte_;
  std::string nom_;
  char mode_ = 'C';
  ResultatExport resultat_;
};

}  // namespace ionaris
