/*
 * Turns a drawing callback into image files, clipboard data and preview pictures. exporter_image
 * reads the size text, looks the drawing up by name and wraps it in a callback that keeps the
 * first error; rendre_image and rendre then run that callback on a canvas made for the format. One
 * export can run the callback several times, at the same size and in the same mode. Drawing may
 * disturb the page record, so it is restored after the last rendering. A failed rendering travels
 * as an empty byte string, which enregistrer_image turns into an error.
 */
#include "render/exporter_image.h"

#include <QBuffer>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/ParameterFile.h"
#include "diagrams/EmfCanvas.h"
#include "diagrams/WmfCanvas.h"
#include "render/QtCanvas.h"
#include "render/jpeg_libjpeg.h"

namespace ionaris {

namespace {
// Same order as the enumerators and as items_types_image: type_image indexes this table with the
// radio item's number, while enregistrer_fichier indexes the texts with the enumerator's value. A
// new type has to go at the same place in all three.
constexpr TypeImage tous_types[] = {TypeImage::emf, TypeImage::wmf, TypeImage::jpg, TypeImage::bmp,
                                    TypeImage::svg, TypeImage::pdf, TypeImage::png};

std::string octets_qt(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

std::string image_en(const QImage& image, const char* format) {
  QByteArray b;
  QBuffer tampon(&b);
  tampon.open(QIODevice::WriteOnly);
  image.save(&tampon, format);
  return octets_qt(b);
}

std::string svg(const TraiteCanvas& traite, char mode, int w, int h) {
  QByteArray b;
  QBuffer tampon(&b);
  tampon.open(QIODevice::WriteOnly);
  QSvgGenerator g;
  g.setOutputDevice(&tampon);
  g.setSize(QSize(w, h));
  g.setViewBox(QRect(0, 0, w, h));
  g.setResolution(96);
  g.setTitle("Ionaris");
  {
    // The painter lives in its own block because the generator completes the document when
    // painting ends; the bytes are read after that.
    QPainter p(&g);
    QtCanvas c(p, true);
    traite(mode, c, w, h);
  }
  return octets_qt(b);
}

std::string pdf(const TraiteCanvas& traite, char mode, int w, int h) {
  QByteArray b;
  QBuffer tampon(&b);
  tampon.open(QIODevice::WriteOnly);
  {
    QPdfWriter ecrivain(&tampon);
    ecrivain.setResolution(96);
    // Pixels at 96 per inch to millimetres, so that one unit of the drawing is one device pixel:
    // 1502 becomes 1502 × 25.4 ÷ 96, about 397.4 mm.
    ecrivain.setPageSize(QPageSize(QSizeF(w * 25.4 / 96.0, h * 25.4 / 96.0), QPageSize::Millimeter));
    ecrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
    ecrivain.setTitle("Ionaris");
    ecrivain.setCreator("Ionaris");
    QPainter p(&ecrivain);
    QtCanvas c(p, true);
    traite(mode, c, w, h);
  }
  return octets_qt(b);
}
}  // namespace

const std::vector<std::string>& items_types_image() {
  static const std::vector<std::string> items = {"*.emf", "*.wmf", "*.jpg", "*.bmp", "*.svg", "*.pdf", "*.png"};
  return items;
}

TypeImage type_image(int indice) {
  if (indice < 0 || indice >= static_cast<int>(std::size(tous_types))) return TypeImage::emf;
  return tous_types[indice];
}

const char* extension_image(TypeImage t) {
  switch (t) {
    case TypeImage::wmf: return ".wmf";
    case TypeImage::jpg: return ".jpg";
    case TypeImage::bmp: return ".bmp";
    case TypeImage::svg: return ".svg";
    case TypeImage::pdf: return ".pdf";
    case TypeImage::png: return ".png";
    default: return ".emf";
  }
}

bool est_vectoriel(TypeImage t) {
  return t == TypeImage::emf || t == TypeImage::wmf || t == TypeImage::svg || t == TypeImage::pdf;
}

std::filesystem::path nom_avec_extension(const std::filesystem::path& nom, TypeImage t) {
  // Only the file's own name counts: a point in a folder name is no extension.
  std::filesystem::path r = nom;
  r.replace_extension(extension_image(t));
  return r;
}

std::optional<TypeImage> type_depuis_nom(const std::filesystem::path& nom) {
  std::string e = nom.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (TypeImage t : tous_types)
    if (e == extension_image(t)) return t;
  return std::nullopt;
}

TailleExport taille_export(FormatExport format, int pourcentage, const DiagramPage& page) {
  TailleExport t;
  // The test also keeps a zero height out of the division. A last page 1500 wide and 1000 high
  // gives 39720 ÷ 1000 = 39, then 39 × 1500 = 58500.
  if (format == FormatExport::derniere_page && page.LastHeight > 0) t.base = 39720 / page.LastHeight * page.LastWidth;
  const int p = pourcentage < 1 ? 10 : pourcentage;
  // Each division drops its fraction, so the order of operations fixes the exact size: with B =
  // 58500 and 50 %, 5850000 ÷ 2643 gives 2213, then 110650 ÷ 100 gives 1106. The wide type keeps B
  // × 100 from overflowing an int.
  t.largeur = static_cast<int>(static_cast<long long>(t.base) * 100 / 2643 * p / 100);
  t.hauteur = 39720 * 100 / 2643 * p / 100;
  return t;
}

std::optional<int> lire_pourcentage(std::string_view texte, std::string* erreur) {
  const std::optional<int> p = entier_strict(texte);
  if (!p && erreur) *erreur = message_entier_incorrect(texte);
  return p;
}

bool taille_possible(TypeImage type, const TailleExport& t, std::string* erreur) {
  constexpr long long cote_max = 32767, pixels_max = 1LL << 28;
  const long long l = t.largeur, h = t.hauteur;
  const bool bitmap = type == TypeImage::bmp || type == TypeImage::jpg || type == TypeImage::png;
  // 32767 × 32767 passes the side test for every type, but its 1073676289 pixels exceed the
  // 268435456 allowed to a bitmap. The product is taken in long long, where these sides cannot
  // overflow it.
  const bool possible = l >= 1 && h >= 1 && l <= cote_max && h <= cote_max && (!bitmap || l * h <= pixels_max);
  if (!possible && erreur)
    *erreur = std::to_string(l) + " x " + std::to_string(h) + " pixels is more than a " +
              (extension_image(type) + 1) + " file can hold (at most " + std::to_string(cote_max) +
              " pixels a side" + (bitmap ? ", " + std::to_string(pixels_max) + " pixels in all)" : ")");
  return possible;
}

int largeur_apercu(int hauteur_apercu, const TailleExport& t) {
  return static_cast<int>(static_cast<long long>(hauteur_apercu) * t.base / 39720);
}

TrouverDessin dessins_du_registre(const Dessinateur& dessinateur) {
  // Both lambdas hold the Dessinateur by reference, so it must outlive the returned function and
  // each DessinFiche obtained from it. The name is looked up at each call, so an unknown one gives
  // nullopt then, not here.
  return [&dessinateur](const std::string& fiche) -> std::optional<DessinFiche> {
    const EntreeDiagramme* e = diagramme_fiche(fiche);
    if (!e) return std::nullopt;
    return DessinFiche{e->format, [&dessinateur, e](char m, DiagramCanvas& c, int l, int h) {
                         return dessinateur.dessiner(*e, m, c, l, h);
                       }};
  };
}

DessinFiche dessin_muet(FormatExport format, TraiteCanvas traite) {
  return DessinFiche{format, [traite = std::move(traite)](char m, DiagramCanvas& c, int l, int h) {
                       traite(m, c, l, h);
                       return ResultatDessin{};
                     }};
}

std::string message_fiche_inexistante(const std::string& nom) { return "La fiche <" + nom + "> n'existe pas !"; }

QImage rendre_image(const TraiteCanvas& traite, char mode, int largeur, int hauteur) {
  // A side below 1 is raised to 1, since a painter cannot draw on a null image; the callback still
  // gets the sizes as asked.
  QImage image(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  // A new QImage has undefined pixels. White is also the ground the mask mode needs: white AND a
  // colour is that colour.
  image.fill(Qt::white);
  QPainter p(&image);
  QtCanvas c(p, false);
  traite(mode, c, largeur, hauteur);
  return image;
}

std::string rendre(TypeImage type, const TraiteCanvas& traite, char mode, int largeur, int hauteur) {
  MetriqueQt metrique;
  switch (type) {
    case TypeImage::emf: {
      EmfCanvas c(largeur, hauteur, metrique, "Ionaris");
      traite(mode, c, largeur, hauteur);
      return c.octets();
    }
    case TypeImage::wmf: {
      WmfCanvas c(largeur, hauteur, metrique);
      traite(mode, c, largeur, hauteur);
      return c.octets();
    }
    case TypeImage::svg: return svg(traite, mode, largeur, hauteur);
    case TypeImage::pdf: return pdf(traite, mode, largeur, hauteur);
    case TypeImage::jpg: return encoder_jpeg(rendre_image(traite, mode, largeur, hauteur), 100);
    case TypeImage::bmp: return image_en(rendre_image(traite, mode, largeur, hauteur), "BMP");
    case TypeImage::png: return image_en(rendre_image(traite, mode, largeur, hauteur), "PNG");
  }
  return {};
}

bool enregistrer_image(const std::filesystem::path& chemin, TypeImage type, const TraiteCanvas& traite,
                       char mode, int largeur, int hauteur, std::string* erreur) {
  const std::string octets = rendre(type, traite, mode, largeur, hauteur);
  // Tested before writing, so that an existing file is not replaced by an empty one.
  if (octets.empty()) {
    if (erreur) *erreur = "image vide";
    return false;
  }
  return ecrire_atomique(chemin, octets, erreur);
}

// Runs the callback three times, for the image, the SVG and the EMF; the PNG is encoded from the
// image already drawn.
RenduPressePapier rendu_presse_papier(const TraiteCanvas& traite, char mode, int largeur, int hauteur) {
  RenduPressePapier r;
  r.image = rendre_image(traite, mode, largeur, hauteur);
  r.png = image_en(r.image, "PNG");
  r.svg = rendre(TypeImage::svg, traite, mode, largeur, hauteur);
  r.emf = rendre(TypeImage::emf, traite, mode, largeur, hauteur);
  return r;
}

// The caller owns the object. The byte arrays are deep copies, so `rendu` may go away once this
// returns.
QMimeData* donnees_presse_papier(const RenduPressePapier& rendu) {
  auto* d = new QMimeData;
  d->setData("image/png", QByteArray(rendu.png.data(), static_cast<qsizetype>(rendu.png.size())));
  d->setData("image/svg+xml", QByteArray(rendu.svg.data(), static_cast<qsizetype>(rendu.svg.size())));
  d->setData("image/x-emf", QByteArray(rendu.emf.data(), static_cast<qsizetype>(rendu.emf.size())));
  d->setImageData(rendu.image);
  return d;
}

namespace {
std::string message(const ContexteExport& c, int n) { return c.messages ? c.messages->message(n) : std::string(); }

void enregistrer_fichier(ContexteExport& c, const TraiteCanvas& traite, char mode, TypeImage type,
                         ResultatExport& r) {
  ChoixFichier choix;
  choix.enregistrer = true;
  choix.titre = message(c, 639) + " " + items_types_image()[static_cast<std::size_t>(type)];
  if (c.parametres) choix.repertoire_initial = c.parametres->lire_parametre("rep_image", "");
  choix.filtre = message(c, 640) + " (*.emf; *.wmf;*.bmp;*.jpg;*.svg;*.pdf;*.png)|*.?mf;*.bmp;*.jpg;*.svg;*.pdf;*.png|" +
                 message(c, 682) + " (*.*)|*.*";
  const auto nom = c.ui ? c.ui->choisir_fichier(choix) : std::nullopt;
  if (!nom) return;
  // The chosen type wins over the extension typed: "coupe.bmp" saved as PNG becomes "coupe.png".
  const std::filesystem::path chemin = nom_avec_extension(*nom, type);
  std::string erreur;
  if (!enregistrer_image(chemin, type, traite, mode, r.taille.largeur, r.taille.hauteur, &erreur)) {
    // A file that could not be written is said so, not announced as saved.
    if (c.ui) c.ui->information(chemin.string() + " : " + erreur);
    return;
  }
  r.fait = true;
  r.fichier = chemin;
  r.etiquette1 = message(c, est_vectoriel(type) ? 641 : 717);
  r.etiquette2 = chemin.string();
  // Remembered only after a successful save; the next dialog starts from there.
  if (c.parametres) c.parametres->ecrire_parametre("rep_image", chemin.parent_path().string());
}
}  // namespace

ResultatExport exporter_image(ContexteExport& c, const std::string& nom, char mode,
                              std::string_view texte_taille, TypeImage type) {
  ResultatExport r;
  std::string erreur;
  const auto p = lire_pourcentage(texte_taille, &erreur);
  if (!p) {
    if (c.ui) c.ui->information(erreur);
    return r;
  }
  static const DiagramPage page_defaut;
  const std::optional<DessinFiche> dessin = c.trouver ? c.trouver(nom) : std::nullopt;
  r.taille = taille_export(dessin ? dessin->format : FormatExport::fixe, *p,
                           c.page ? *c.page : page_defaut);
  // The export's own renderings are not the window's last page: the next export
  // (the file after its preview) keeps the aspect of the page last shown.
  const DiagramPage avant = c.page ? *c.page : page_defaut;
  if (!dessin && c.ui) c.ui->information(message_fiche_inexistante(nom));
  std::string erreur_dessin;
  // Shared by the renderings of this export: up to two in file mode, the preview then the file,
  // and three for the clipboard. The first error is kept, so a failing drawing is reported once,
  // not once per rendering. Without a drawing it does nothing and the image stays white.
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    if (!dessin) return;
    const ResultatDessin d = dessin->dessiner(m, canvas, l, h);
    if (erreur_dessin.empty()) erreur_dessin = d.erreur;
  };

  if (mode == mode_presse_papier) {
    const RenduPressePapier rendu = rendu_presse_papier(traite, mode, r.taille.largeur, r.taille.hauteur);
    r.apercu = rendu.image;
    if (c.vers_presse_papier) c.vers_presse_papier(rendu);
    r.fait = true;
    r.etiquette1 = message(c, 638);
  } else {
    // Modes other than the clipboard's get their preview here, before a file dialog opens; r.fait
    // stays false unless a file is saved.
    r.apercu = rendre_image(traite, mode, r.taille.largeur, r.taille.hauteur);
    if (mode == mode_fichier) enregistrer_fichier(c, traite, mode, type, r);
  }
  if (c.page) {
    c.page->restaurer();
    // Set after restaurer, so that these two values hold whatever it does to them.
    c.page->LastWidth = avant.LastWidth;
    c.page->LastHeight = avant.LastHeight;
  }
  if (!erreur_dessin.empty() && c.ui) c.ui->information(erreur_dessin);
  return r;
}

}  // namespace ionaris
