#pragma once
// The start of the program, in its fixed order: single instance, splash, every
// window created once, the catalogue loaded and applied, the main window shown,
// the command-line file or the recovery question.

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QLockFile;

namespace ionaris {

struct Programme;
class Interaction;
class InteractionQt;
class TForm1;
class TForm9;
class TForm_Constante;
class FenetreDiagramme;
class TForm3;
class TForm4;
class TForm5;
class TForm11;
class TForm2;
class TFormStat;
class TForm9_pH;
class TForm6;
class TForm7;
class TForm_choix_xls;

// The lock that keeps a second copy from starting: in the runtime folder.
// Null when another instance holds it.
std::unique_ptr<QLockFile> verrou_instance(const QString& repertoire);
QString repertoire_verrou();

// Borderless, on top, centred; it goes away when the mouse moves over it.
class Splash : public QWidget {
 public:
  Splash();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
};

// Every window of the run, made in the fixed order and destroyed at the end.
struct Fenetres {
  std::unique_ptr<TForm1> principale;
  std::unique_ptr<TForm6> exporter;  // made before the diagram windows, which hand it their drawings
  std::unique_ptr<TForm7> groupe;    // likewise: the Piper window opens it
  // The diagram windows of the list, in its order.
  std::vector<std::unique_ptr<FenetreDiagramme>> diagrammes;
  TForm3* piper = nullptr;
  TForm4* schoeller = nullptr;
  TForm5* stiff = nullptr;
  TForm11* stabler = nullptr;
  TForm2* xy = nullptr;
  std::unique_ptr<TFormStat> statistique;
  TForm9_pH* titrage = nullptr;
  std::unique_ptr<TForm_Constante> constantes;
  std::unique_ptr<TForm9> message;
  std::unique_ptr<TForm_choix_xls> choix_feuille;
  ~Fenetres();
};

// Steps 3 and 4 of the start: creates the windows (the main window reading the
// command line from `arguments`) and applies the language. `questions` answers
// every question; when it is the Qt interaction, the question dialog joins it.
std::unique_ptr<Fenetres> creer_fenetres(Programme& programme, Interaction& questions,
                                         const std::vector<std::string>& arguments,
                                         InteractionQt* interaction_qt = nullptr);

void montrer_maximisee(QWidget& fenetre);


// Step 5 without the event loop: shows the main window and handles the file.
void montrer_et_traiter(Fenetres& fenetres, bool maximiser = true);

}  // namespace ionaris
