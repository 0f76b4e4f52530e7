#pragma once
// TForm_Constante: the constants window — the equilibrium table at a
// temperature, the ion constants, the methods text and reference documents.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace ionaris {

struct Programme;
class Interaction;
class ModeleGrille;
class GrilleTexte;

class TForm_Constante : public QDialog {
  Q_OBJECT
 public:
  TForm_Constante(Programme& programme, Interaction& ui, QWidget* parent = nullptr);
  ~TForm_Constante() override;

  void appliquer_langue();
  void fixer_temperature(const std::string& t);
  std::string temperature() const;
  // "--> Calcul": every row at the temperature of the box.
  void calcul_tous_les_KT();
  // "suivant" / "précédent" from the current row; false when nothing is found.
  bool chercher(bool suivant);
  int ligne_courante() const;
  void aller_ligne(int lig);
  void copier_selection();
  void enregistrer();
  void afficher_aide(const std::array<std::string, 3>& lignes);
  // The lines of "indices.txt" of the last PHREEQC run, shown under the methods.
  void afficher_indices(const std::string& texte);
  QPlainTextEdit* zone_indices() const { return indices_; }

  QLabel* avis_separateur() const { return avis_; }
  QLabel* ligne_aide(int i) const { return aide_[static_cast<size_t>(i)]; }
  QTableView* table() const { return table_; }
  QLineEdit* recherche() const { return recherche_; }
  ModeleGrille& modele() { return *modele_; }

  std::function<void(const std::string&)> temperature_vers_principale;
  std::function<void()> quitter;
  // Opens a workbook template beside the program (the spreadsheet link's copy).
  std::function<void(const std::string&)> ouvrir_modele;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPushButton* bouton(int texte, const char* nom);
  void construire();
  void construire_documents(QVBoxLayout* l);
  void relire_ions();
  void tableau_periodique(bool montrer);
  void constantes_physiques();
  QColor couleur(int col, int lig) const;

  Programme& prg_;
  Interaction& ui_;
  ModeleGrille* modele_ = nullptr;
  ModeleGrille* modele_ions_ = nullptr;
  ModeleGrille* modele_atomes_ = nullptr;
  QTableView* table_ = nullptr;
  QTableView* ions_ = nullptr;
  QTableView* atomes_ = nullptr;
  QLineEdit* temp_ = nullptr;
  QLineEdit* recherche_ = nullptr;
  QLabel* fichier_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* expression_ = nullptr;
  QLabel* titre_ions_ = nullptr;
  QLabel* avis_ = nullptr;
  QTextEdit* methodes_ = nullptr;
  QLabel* titre_indices_ = nullptr;
  QPlainTextEdit* indices_ = nullptr;
  QScrollArea* image_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  QPushButton* presse_papier_ = nullptr;
  std::array<QLabel*, 3> aide_{};
  std::vector<std::pair<QPushButton*, int>> textes_;
  std::unique_ptr<GrilleTexte> atomes_grille_;
};

}  // namespace ionaris
