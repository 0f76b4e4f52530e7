// The language menu: which file is current, loading it, the "avec n°" option.
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/commandes/session.h"

namespace ionaris {

namespace fs = std::filesystem;

void Session::appliquer_langue() {
  catalogue_.regler_avec_numero(avec_numeros);
  catalogue_.appliquer_langue(env_, ui_, langue_);
  if (vue.langue_changee) vue.langue_changee();
  if (vue.compte) vue.compte(texte_compte());
}

void Session::choisir_langue(const std::string& fichier) {
  if (fichier.empty()) return;
  langue_ = fichier;
  appliquer_langue();
}

int Session::entree_langue() const {
  const char* base[] = {MessageCatalogue::francais, MessageCatalogue::anglais,
                        MessageCatalogue::allemand, MessageCatalogue::espagnol};
  for (int i = 0; i < 4; ++i)
    if (langue_ == base[i]) return i;
  return 4;
}

void Session::choisir_autre_langue() {
  ChoixFichier choix;
  choix.titre = m(684);
  choix.repertoire_initial = env_.repertoire_programme.string();
  choix.filtre = "Ionaris_lng*.??.txt|Ionaris_lng*.??.txt|Tous les fichiers (*.*)|*.*";
  auto choisi = ui_.choisir_fichier(choix);
  if (!choisi) return;
  const fs::path chemin(*choisi);
  const std::string nom = chemin.filename().string();
  // Language files are looked up by name in the home: a file chosen elsewhere is
  // copied there so that it is found now and at the next start.
  std::error_code ec;
  const fs::path dans_home = env_.chemin(nom);
  if (fs::exists(chemin, ec) && !fs::equivalent(chemin, dans_home, ec) &&
      chemin_langue(env_, nom) != chemin)
    fs::copy_file(chemin, dans_home, fs::copy_options::overwrite_existing, ec);
  choisir_langue(nom);
}

void Session::editer_langue() { ui_.blocnote(chemin_langue(env_, langue_).string(), false); }

}  // namespace ionaris
