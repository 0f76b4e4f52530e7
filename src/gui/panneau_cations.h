#pragma once
// The panel of an analyser's cation file (".PRN"), opened from a recent-file
// entry: the file, what is taken from it, and the read into a fresh table.

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace ionaris {

class Session;

class PanneauCations : public QWidget {
  Q_OBJECT
 public:
  PanneauCations(Session& session, QWidget* parent);
  // Shown in the middle of the window with the file's path.
  void montrer(const std::string& chemin);
  void appliquer_langue();
  const std::string& chemin() const { return chemin_; }

 private:
  Session& session_;
  std::string chemin_;
  QLabel* titre_;
  QLabel* fichier_;
  QLabel* note_;
  QPushButton* lire_;
  QPushButton* retour_;
};

}  // namespace ionaris
