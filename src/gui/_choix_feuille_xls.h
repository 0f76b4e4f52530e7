#pragma once
// TForm_choix_xls: the sheet choice window of the spreadsheet link. It shows
// the fields the link keeps (LienTableur::choix) and hands its buttons to the
// link; it computes nothing itself.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ionaris {

class LienTableur;

class TForm_choix_xls : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_choix_xls(LienTableur& lien, QWidget* parent = nullptr);

  // The captions in the current language, then the link's fields into the
  // controls (caption, note, sheet list, selection).
  void afficher_choix();
  void appliquer_langue();
  // The controls' values back into the link's fields.
  void relever_choix();

  // "Traiter ": the fields taken, the window hidden, the read run.
  void traiter();
  // "Quitter": the program's quit command.
  void quitter();

  QListWidget* liste() const { return liste_; }
  QLineEdit* filtre() const { return filtre_; }
  QLineEdit* du() const { return du_; }
  QLineEdit* au() const { return au_; }
  QComboBox* unite() const { return unite_; }
  QLabel* note() const { return note_; }
  QLabel* fichier() const { return fichier_; }
  QLabel* nom_feuille() const { return nom_feuille_; }
  QPushButton* bouton_traiter() const { return traiter_; }
  QPushButton* bouton_quitter() const { return quitter_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void cliquer(int ligne);

  LienTableur& lien_;
  QLabel* note_;
  QLabel* fichier_;
  QListWidget* liste_;
  QLabel* nom_feuille_;
  QLineEdit* filtre_;
  QLineEdit* du_;
  QLineEdit* au_;
  QComboBox* unite_;
  QPushButton* traiter_;
  QPushButton* quitter_;
  QLabel* libelle_filtre_;
  QLabel* libelle_du_;
  QLabel* libelle_au_;
  bool traitement_ = false;
};

}  // namespace ionaris
