#pragma once
// TForm9: the program's own question dialog. Borderless, rounded, a blue
// gradient, four buttons; answers 'O' (Yes), 'N' (No) or 'E' (anything else).

#include <QDialog>
#include <QPoint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ionaris {

class MessageCatalogue;

class TForm9 : public QDialog {
  Q_OBJECT
 public:
  TForm9(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

  // Sets up the dialog for one question without showing it.
  void preparer(const std::string& entete, const std::string& boutons, const std::string& texte,
                const std::string& legende_non = {}, const std::string& legende_oui = {});
  // preparer, then modal: the answer letter.
  char message_choix(const std::string& entete, const std::string& boutons,
                     const std::string& texte, const std::string& legende_non = {},
                     const std::string& legende_oui = {});

  // The optional number field (group choice): shown until the next preparer().
  void afficher_champ(const std::string& libelle, const std::string& valeur);
  std::string valeur_champ() const;

  char reponse() const { return reponse_; }
  // The answer a key gives, or 0 when the key gives none.
  char reponse_touche(int touche, const QString& texte) const;

  QPushButton* bouton_non() const { return non_; }
  QPushButton* bouton_oui() const { return oui_; }
  QPushButton* bouton_annuler() const { return annuler_; }
  QPushButton* bouton_ok() const { return ok_; }
  QLabel* etiquette_entete() const { return entete_; }
  QLabel* etiquette_texte() const { return texte_; }
  QLabel* icone() const { return icone_; }

  void appliquer_langue();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void repondre(char r);
  void placer_boutons();
  QPushButton* creer_bouton(char r);
  static void style_bouton(QPushButton* b, const QString& legende);

  const MessageCatalogue& catalogue_;
  QLabel* entete_;
  QLabel* texte_;
  QLabel* icone_;
  QLabel* libelle_champ_;
  QLineEdit* champ_;
  QPushButton* non_;
  QPushButton* oui_;
  QPushButton* annuler_;
  QPushButton* ok_;
  char reponse_ = 'E';
  QPoint prise_;
};

}  // namespace ionaris
