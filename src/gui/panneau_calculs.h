#pragma once
// The calculation controls at the bottom of the main window: the four option
// boxes that exclude each other ("Facteurs correctifs ", "Calcul de HCO3-",
// "Calcul de Al 3+", "Calcul précipitation BCa") with their panels, and the
// activity model ("Approximation").

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace ionaris {

struct Programme;
struct ReglagesCalcul;
class Session;

class PanneauCalculs : public QWidget {
  Q_OBJECT
 public:
  PanneauCalculs(Programme& prg, Session& session, QWidget* parent);

  // What the controls choose, into the settings of a run.
  void completer(ReglagesCalcul& r) const;
  void appliquer_langue();
  // The correction factors of the table shown again (after a read).
  void relire_facteurs();
  // The minimum display unticks the four boxes; the maximum one runs their
  // handlers so that each panel follows its tick.
  void decocher_tout();
  void suivre_coches();

  // Runs the calculation with (true) or without H+.
  std::function<void(bool avec_h)> recalculer;

  enum Boite { facteurs = 0, hco3, al, bca };
  std::array<QCheckBox*, 4> boites{};
  std::array<QWidget*, 4> panneaux{};
  QTableWidget* grille_facteurs = nullptr;
  QComboBox* choix_hco3 = nullptr;
  QComboBox* choix_al = nullptr;
  QComboBox* approximation = nullptr;
  QComboBox* groupes_bca = nullptr;
  QCheckBox* reaffecter = nullptr;
  std::array<QLineEdit*, 5> champs_bca{};
  QLabel* tds_avec_sio2 = nullptr;
  QLabel* tds_sans_sio2 = nullptr;

 private:
  void boite_changee(int b, bool cochee);
  QWidget* creer_facteurs();
  QWidget* creer_choix(QComboBox*& choix, int libelle, const std::vector<std::string>& items, int defaut);
  QWidget* creer_bca();
  Programme& prg_;
  Session& session_;
  std::vector<std::pair<QWidget*, int>> textes_;
  std::array<QLabel*, 3> libelles_facteurs_{};
};

}  // namespace ionaris
