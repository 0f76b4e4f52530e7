// The PHREEQC link end to end: the chosen analyses through a real PHREEQC, the
// table checked against what PHREEQC printed, the sliced run against a single
// one, and the program's lookup, messages and stop with stand-in programs.

#include "support/phreeqc_reel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/commandes/phreeqc.h"
#include "core/commandes/phreeqc_imprime.h"
#include "core/commandes/phreeqc_lancement.h"
#include "core/table/AnalysisTable.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

MessageCatalogue francais() {
  MessageCatalogue m;
  m.charger_texte(test::lire_octets(test::donnees_source() / "lang" / "Ionaris_lng.fr.txt"), true);
  return m;
}

void mettre(AnalysisTable& t, int lig, const std::string& col, const std::string& v) {
  t.ecrire(t.indice_colonne_silencieux(col), lig, v);
}

struct Eau {
  const char* nom;
  std::vector<std::pair<const char*, const char*>> cellules;
};

// A dilute water, a hard one, a brackish one, one without pH, one with eH.
const std::vector<Eau>& eaux() {
  static const std::vector<Eau> e = {
      {"Source granitique",
       {{"T°C", "9"},
        {"pH", "6.1"},
        {"Ca", "2.1"},
        {"Mg", "0.6"},
        {"Na", "3.2"},
        {"K", "0.8"},
        {"HCO3", "8"},
        {"Cl", "3.5"},
        {"SO4", "2.4"},
        {"NO3", "1.2"},
        {"SiO2", "11"}}},
      {"Forage du gypse",
       {{"T°C", "14"},
        {"pH", "7.05"},
        {"Ca", "540"},
        {"Mg", "95"},
        {"Na", "40"},
        {"K", "6"},
        {"HCO3", "290"},
        {"Cl", "55"},
        {"SO4", "1450"},
        {"F", "1.1"},
        {"Sr", "9"},
        {"SiO2", "18"}}},
      {"Puits côtier",
       {{"T°C", "18.5"},
        {"pH", "7.6"},
        {"Ca", "210"},
        {"Mg", "380"},
        {"Na", "3100"},
        {"K", "110"},
        {"HCO3", "260"},
        {"Cl", "5600"},
        {"SO4", "780"},
        {"Br", "19"}}},
      {"Sans pH",
       {{"Ca", "60"}, {"Mg", "8"}, {"Na", "12"}, {"HCO3", "190"}, {"Cl", "15"}, {"SO4", "25"}}},
      {"Nappe réduite",
       {{"T°C", "12"},
        {"pH", "6.9"},
        {"eH", "-50"},
        {"Ca", "95"},
        {"Mg", "14"},
        {"Na", "20"},
        {"HCO3", "330"},
        {"Cl", "18"},
        {"SO4", "9"},
        {"Fe(II)", "2.4"},
        {"Mn", "0.3"}}},
  };
  return e;
}

AnalysisTable table_des_eaux(int copies = 1) {
  AnalysisTable t;
  t.complement_initialisation({});
  const int n = static_cast<int>(eaux().size()) * copies;
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  for (int l = 1; l <= n; ++l) {
    const Eau& e = eaux()[static_cast<size_t>(l - 1) % eaux().size()];
    mettre(t, l, "n", std::to_string(l));
    mettre(t, l, "Nom", e.nom);
    mettre(t, l, "Phreeq", "x");
    for (const auto& [c, v] : e.cellules) mettre(t, l, c, v);
  }
  return t;
}

struct Banc {
  Banc() {
    env.repertoire_programme = home.chemin();
    env.repertoire_temporaire = home.chemin();
  }
  ContextePhreeqc contexte(const AnalysisTable& t) {
    ContextePhreeqc c{env, t, messages, ui};
    c.programme = test::phreeqc_reel().string();
    c.base = test::base_wateq4f();
    c.sortie = SortiePhreeqc::presse_papier;
    return c;
  }
  test::DossierTemporaire home;
  Environnement env;
  MessageCatalogue messages = francais();
  test::InteractionScriptee ui;
};

std::vector<std::vector<std::string>> cellules(const std::string& indices) {
  std::vector<std::vector<std::string>> r;
  std::istringstream in(indices);
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> rang;
    for (size_t d = 0, f; (f = l.find('\t', d)) != std::string::npos; d = f + 1)
      rang.push_back(l.substr(d, f - d));
    r.push_back(rang);
  }
  return r;
}

// Where `texte` stands in the solution block whose header names `solution`
// (up to the next header); npos when it is not there.
size_t dans_la_solution(const std::string& sortie, const std::string& solution,
                        const std::string& texte) {
  const size_t entete = sortie.find("." + std::string("\t") + solution + "\n");
  if (entete == std::string::npos) return std::string::npos;
  const size_t fin = sortie.find("\nInitial solution ", entete);
  const size_t p = sortie.find(texte, entete);
  return p < fin ? p : std::string::npos;
}

TEST(PhreeqcReel, IndicesDeLaTableCommePhreeqcLesImprime) {
  IONARIS_EXIGER_PHREEQC();
  Banc b;
  const AnalysisTable t = table_des_eaux();
  ContextePhreeqc c = b.contexte(t);
  const ResultatPhreeqc r = traite_phreeqc(c, 'N', 1, t.nb_analyses);
  ASSERT_EQ(r.etat, EtatPhreeqc::fait);
  EXPECT_FALSE(r.erreur_phreeqc);
  EXPECT_EQ(test::lire_octets(b.home / "indices.txt"), r.indices);
  EXPECT_EQ(b.ui.presse_papier, std::vector<std::string>{r.indices});
  EXPECT_TRUE(b.ui.a_dit("Les indices ont été copiés dans le presse-papier"));

  const auto imprimees = test::solutions_imprimees(test::lire_octets(b.home / "out.pqo"));
  const auto table = cellules(r.indices);
  ASSERT_EQ(imprimees.size(), eaux().size());
  ASSERT_EQ(table.size(), eaux().size() + 1);
  EXPECT_EQ(table[0][0], "nom[wateq4f.dat]");
  const char* noms[] = {"Sourcegranitique", "Foragedugypse", "Puitsctier", "SanspH",
                        "Nappereduite"};
  int valeurs = 0;
  for (size_t k = 0; k < eaux().size(); ++k) {
    EXPECT_EQ(table[k + 1][0], noms[k]);
    EXPECT_NE(imprimees[k].entete.find(noms[k]), std::string::npos) << imprimees[k].entete;
    for (size_t m = 1; m < table[0].size(); ++m) {
      const auto it = imprimees[k].si.find(table[0][m]);
      EXPECT_EQ(table[k + 1][m], it == imprimees[k].si.end() ? "" : it->second)
          << noms[k] << " " << table[0][m];
      if (!table[k + 1][m].empty()) ++valeurs;
    }
  }
  // Every water has its carbonates and sulphates; the hard one is gypsum-saturated.
  EXPECT_GE(valeurs, 5 * 8);
  const double gypse = std::strtod(table[2][7].c_str(), nullptr);
  EXPECT_EQ(table[0][7], "Gypsum");
  EXPECT_NEAR(gypse, 0.0, 0.3);
  // The water without pH went at pH 7, the reduced one at its pe.
  const std::string sortie = test::lire_octets(b.home / "out.pqo");
  EXPECT_NE(dans_la_solution(sortie, "SanspH", "pH  =   7.000"), std::string::npos);
  EXPECT_NE(dans_la_solution(sortie, "Nappereduite", "pe  =  -0.88"), std::string::npos);
}

// resume.pq with PHREEQC's own clock left out, and the rules around it whose
// length follows the clock's digits (two single runs differ there too).
std::string sans_horloge(const std::string& s) {
  std::vector<std::string> l;
  std::istringstream in(s);
  for (std::string x; std::getline(in, x);) l.push_back(x);
  for (size_t k = 0; k < l.size(); ++k) {
    if (l[k].find("End of Run after ") == std::string::npos) continue;
    l[k] = "End of Run";
    for (size_t v : {k - 1, k + 1})
      if (v < l.size())
        while (!l[v].empty() && l[v].back() == '-') l[v].pop_back();
  }
  std::string r;
  for (const auto& x : l) r += x + "\n";
  return r;
}

// An output from its first solution to the end of the simulation.
std::string solutions_de(const std::string& sortie) {
  const size_t d = sortie.find("Initial solution 1.");
  const size_t f = sortie.rfind("End of simulation.");
  return d == std::string::npos || f == std::string::npos || f < d ? std::string()
                                                                   : sortie.substr(d, f - d);
}

TEST(PhreeqcReel, TranchesCommeUnSeulCalcul) {
  IONARIS_EXIGER_PHREEQC();
  const AnalysisTable t = table_des_eaux(7);  // 35 analyses
  struct Cas {
    int tranches, processus, minimum;
    int dossiers;  // the slices' folders the run made
  };
  // Equal slices, all at once or a few at a time; and slices cut for three
  // processes (5, 5, 5, 3, 3, 3, 3, 4, 4), each started as another ends.
  const Cas cas[] = {{1, 0, 50, 0},   {2, 0, 50, 2},  {6, 0, 50, 6},
                     {35, 0, 50, 35}, {35, 4, 50, 35}, {0, 3, 2, 9}};
  std::string sortie_seule, resume_seul, indices_seuls;
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.tranches) + " slices, " + std::to_string(k.processus) +
                 " at once, at least " + std::to_string(k.minimum));
    Banc b;
    ContextePhreeqc c = b.contexte(t);
    c.tranches = k.tranches;
    c.processus = k.processus;
    c.tranche_minimum = k.minimum;
    const ResultatPhreeqc r = traite_phreeqc(c, 'N', 1, t.nb_analyses);
    ASSERT_EQ(r.etat, EtatPhreeqc::fait);
    EXPECT_FALSE(r.erreur_phreeqc);
    const std::string sortie = test::lire_octets(b.home / "out.pqo");
    const std::string resume = test::lire_octets(b.home / "resume.pq");
    const std::string indices = test::lire_octets(b.home / "indices.txt");
    ASSERT_EQ(cellules(indices).size(), 36u);
    ASSERT_NE(solutions_de(sortie), "");
    if (k.tranches == 1) {
      sortie_seule = sortie;
      resume_seul = resume;
      indices_seuls = indices;
      continue;
    }
    EXPECT_EQ(indices, indices_seuls);
    EXPECT_EQ(sans_horloge(resume), sans_horloge(resume_seul));
    // out.pqo echoes the first slice's input at its head; its solutions are the run's.
    EXPECT_EQ(solutions_de(sortie), solutions_de(sortie_seule));
    int dossiers = 0;
    if (fs::exists(b.home / "phreeqc_tranches"))
      for (const auto& e : fs::directory_iterator(b.home / "phreeqc_tranches"))
        dossiers += e.is_directory();
    EXPECT_EQ(dossiers, k.dossiers);
    // The slices' outputs go once joined, and no temporary file is left.
    for (const auto& e : fs::recursive_directory_iterator(b.home.chemin())) {
      const bool tranche = e.path().parent_path().parent_path().filename() == "phreeqc_tranches";
      EXPECT_FALSE(tranche && e.path().filename() == "out.pqo") << e.path();
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
  }
}

TEST(PhreeqcReel, TroisFichiersEtBaseChoisie) {
  IONARIS_EXIGER_PHREEQC();
  Banc b;
  fs::copy_file(test::base_wateq4f(), b.home / "WATEQ4F.DAT");
  const AnalysisTable t = table_des_eaux();
  ContextePhreeqc c = b.contexte(t);
  c.sortie = SortiePhreeqc::trois_fichiers;
  c.base.reset();
  b.ui.fichiers.push_back({});  // the database dialog is cancelled: the home's file, in any case
  const ResultatPhreeqc r = envoyer_analyse_phreeqc(c, 2);
  ASSERT_EQ(r.etat, EtatPhreeqc::fait);
  EXPECT_EQ(r.analyses, 1);
  EXPECT_TRUE(b.ui.a_dit("Choix de la base de données thermodynamiques"));
  EXPECT_EQ(b.ui.ouverts, (std::vector<std::string>{(b.home / "out.pqo").string(),
                                                    (b.home / "resume.pq").string(),
                                                    (b.home / "indices.txt").string()}));
  EXPECT_EQ(cellules(r.indices)[0][0], "nom[WATEQ4F.DAT]");
  EXPECT_EQ(cellules(r.indices)[1][0], "Foragedugypse");
}

// A stand-in program: a shell script with the given body.
fs::path script(const fs::path& p, const std::string& corps) {
  test::ecrire_octets(p, "#!/bin/sh\n" + corps + "\n");
  ::chmod(p.c_str(), 0755);
  return p;
}

TEST(PhreeqcLancement, EscArreteLeCalcul) {
  Banc b;
  const AnalysisTable t = table_des_eaux();
  ContextePhreeqc c = b.contexte(t);
  c.programme = script(b.home / "lent", "exec sleep 60").string();
  c.base = b.home / "base.dat";
  b.ui.arret_au_sondage = 3;
  const ResultatPhreeqc r = traite_phreeqc(c, 'N', 1, t.nb_analyses);
  EXPECT_EQ(r.etat, EtatPhreeqc::arrete);
  EXPECT_TRUE(b.ui.a_dit("PHREEQC a été arrêté"));
  EXPECT_TRUE(fs::exists(b.home / "in.pqi"));
  EXPECT_FALSE(fs::exists(b.home / "resume.pq"));
  EXPECT_FALSE(fs::exists(b.home / "indices.txt"));
  EXPECT_TRUE(b.ui.presse_papier.empty());
}

// Stops once `pret()` says so, or after ten seconds so that a fault cannot hang the test.
struct ArretQuand : test::InteractionScriptee {
  std::function<bool()> pret;
  std::chrono::steady_clock::time_point limite =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool arret_demande() override {
    ++sondages;
    return pret() || std::chrono::steady_clock::now() > limite;
  }
};

// The pid a stand-in slice wrote in its folder; 0 when it did not start.
pid_t pid_de_la_tranche(const fs::path& home, int k) {
  const fs::path f = home / "phreeqc_tranches" / std::to_string(k) / "pid";
  std::error_code ec;
  if (!fs::exists(f, ec)) return 0;
  return static_cast<pid_t>(std::atoi(test::lire_octets(f).c_str()));
}

TEST(PhreeqcLancement, EscArreteChaqueProcessusDUnCalculEnTranches) {
  Banc b;
  const AnalysisTable t = table_des_eaux();
  ArretQuand ui;
  ContextePhreeqc c{b.env, t, b.messages, ui};
  c.programme = script(b.home / "lent", "echo $$ > pid.tmp && mv pid.tmp pid; exec sleep 60").string();
  c.base = b.home / "base.dat";
  c.tranches = 3;
  c.processus = 2;
  ui.pret = [&] { return pid_de_la_tranche(b.home.chemin(), 1) > 0 && pid_de_la_tranche(b.home.chemin(), 2) > 0; };
  const ResultatPhreeqc r = traite_phreeqc(c, 'N', 1, t.nb_analyses);
  EXPECT_EQ(r.etat, EtatPhreeqc::arrete);
  EXPECT_TRUE(ui.a_dit("PHREEQC a été arrêté"));
  // Both running processes ended (and collected), the third never started.
  for (int k : {1, 2}) {
    const pid_t pid = pid_de_la_tranche(b.home.chemin(), k);
    ASSERT_GT(pid, 0) << k;
    EXPECT_EQ(::kill(pid, 0), -1) << "slice " << k << " still runs";
  }
  EXPECT_EQ(pid_de_la_tranche(b.home.chemin(), 3), 0);
  // The files as the run left them: its input, out.pqo holding its path, no
  // summary, no table, no temporary file.
  EXPECT_TRUE(fs::exists(b.home / "in.pqi"));
  EXPECT_EQ(test::lire_octets(b.home / "out.pqo"), (b.home / "out.pqo").string() + "\n");
  EXPECT_FALSE(fs::exists(b.home / "resume.pq"));
  EXPECT_FALSE(fs::exists(b.home / "indices.txt"));
  for (const auto& e : fs::directory_iterator(b.home.chemin()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  EXPECT_TRUE(ui.presse_papier.empty());
}

// Never more processes at once than asked, every slice run once: each
// stand-in notes its start and its end in one log.
TEST(PhreeqcLancement, AuPlusAutantDeProcessusQueDemande) {
  Banc b;
  const AnalysisTable t = table_des_eaux(2);  // 10 analyses
  ContextePhreeqc c = b.contexte(t);
  const fs::path journal = b.home / "journal";
  c.programme = script(b.home / "court", "echo + >> '" + journal.string() +
                                             "'; sleep 0.1; : > \"$2\"; echo - >> '" +
                                             journal.string() + "'")
                    .string();
  c.base = b.home / "base.dat";
  c.tranches = 7;
  c.processus = 3;
  EXPECT_EQ(traite_phreeqc(c, 'N', 1, t.nb_analyses).etat, EtatPhreeqc::fait);
  int en_cours = 0, plus = 0, debuts = 0;
  for (char x : test::lire_octets(journal)) {
    if (x == '+') ++debuts, plus = std::max(plus, ++en_cours);
    if (x == '-') --en_cours;
  }
  EXPECT_EQ(debuts, 7);
  EXPECT_EQ(plus, 3);
  // The stand-ins wrote nothing: so does the joined output, over the path it held.
  EXPECT_EQ(test::lire_octets(b.home / "out.pqo"), "");
}

TEST(PhreeqcLancement, ProgrammeCherchePuisAbsent) {
  Banc b;
  const AnalysisTable t = table_des_eaux();
  std::vector<std::string> cherches;
  // The setting wins; else the home; else PATH.
  const fs::path dans_home = script(b.home / "phreeqc", "exit 0");
  EXPECT_EQ(trouver_phreeqc(b.env, ""), dans_home);
  test::DossierTemporaire chemin;
  const fs::path sur_path = script(chemin / "phreeqc", "exit 0");
  const std::string ancien = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", chemin.chemin().c_str(), 1);
  fs::remove(dans_home);
  EXPECT_EQ(trouver_phreeqc(b.env, "", &cherches), sur_path);
  EXPECT_EQ(cherches,
            (std::vector<std::string>{(b.home / "phreeqc").string(),
                                      (b.home / "phreeqc.exe").string(), "PATH : phreeqc"}));
  fs::remove(sur_path);
  ContextePhreeqc c = b.contexte(t);
  c.programme.clear();
  const ResultatPhreeqc r = traite_phreeqc(c, 'N', 1, t.nb_analyses);
  ::setenv("PATH", ancien.c_str(), 1);
  EXPECT_EQ(r.etat, EtatPhreeqc::programme_absent);
  ASSERT_FALSE(b.ui.questions.empty());
  const test::Question& q = b.ui.questions.back();
  EXPECT_EQ(q.entete, "PHREEQC introuvable");
  EXPECT_NE(q.texte.find((b.home / "phreeqc").string()), std::string::npos) << q.texte;
  EXPECT_NE(q.texte.find("PATH"), std::string::npos);
  // The input was written, the output holds its own path, nothing else.
  EXPECT_TRUE(fs::exists(b.home / "in.pqi"));
  EXPECT_EQ(test::lire_octets(b.home / "out.pqo"), (b.home / "out.pqo").string() + "\n");
  EXPECT_FALSE(fs::exists(b.home / "indices.txt"));
  // A setting that names nothing is reported with its path.
  c.programme = (b.home / "ailleurs" / "phreeqc").string();
  EXPECT_EQ(traite_phreeqc(c, 'N', 1, 1).etat, EtatPhreeqc::programme_absent);
  EXPECT_NE(b.ui.questions.back().texte.find(c.programme), std::string::npos);
}

TEST(PhreeqcLancement, RienAEnvoyer) {
  struct Cas {
    int analyses;
    const char* entete;
  };
  for (const Cas cas : {Cas{0, "Tableau vide"}, Cas{3, "Aucune analyse choisie"}}) {
    Banc b;
    AnalysisTable t = table_des_eaux();
    t.nb_analyses = cas.analyses;
    for (int l = 1; l <= 5; ++l) mettre(t, l, "Phreeq", "");
    ContextePhreeqc c = b.contexte(t);
    EXPECT_EQ(traite_phreeqc(c, 'N', 1, t.nb_analyses).etat, EtatPhreeqc::rien_choisi);
    ASSERT_EQ(b.ui.questions.size(), 1u);
    EXPECT_EQ(b.ui.questions[0].entete, cas.entete);
    EXPECT_EQ(b.ui.questions[0].boutons, "N");
    EXPECT_FALSE(fs::exists(b.home / "in.pqi"));
  }
}

TEST(PhreeqcLancement, MessagesAvantLEnvoi) {
  Banc b;
  AnalysisTable t = table_des_eaux();
  mettre(t, 1, "Ca", "n.d.");
  mettre(t, 3, "NO3", "traces");
  mettre(t, 2, "pH", "0");
  ContextePhreeqc c = b.contexte(t);
  c.programme = script(b.home / "muet", "exit 0").string();
  c.base = b.home / "base.dat";
  traite_phreeqc(c, 'N', 1, t.nb_analyses);
  EXPECT_TRUE(b.ui.a_dit("Foragedugypse pH = 0  impossible donc pH = 7 !"));
  int listes = 0;
  for (const auto& q : b.ui.questions)
    if (q.entete == "Valeurs non numériques") {
      ++listes;
      EXPECT_NE(q.texte.find("analyse n° 1  Sourcegranitique  Ca = \"n.d.\""), std::string::npos)
          << q.texte;
      EXPECT_NE(q.texte.find("analyse n° 3  Puitsctier  NO3 = \"traces\""), std::string::npos)
          << q.texte;
    }
  EXPECT_EQ(listes, 1);
  // A temperature that is not a number stops everything, naming it.
  Banc b2;
  mettre(t, 4, "T°C", "froid");
  ContextePhreeqc c2 = b2.contexte(t);
  EXPECT_EQ(traite_phreeqc(c2, 'N', 1, t.nb_analyses).etat, EtatPhreeqc::temperature_invalide);
  EXPECT_TRUE(b2.ui.a_dit("analyse n° 4  T°C = \"froid\""));
  EXPECT_FALSE(fs::exists(b2.home / "in.pqi"));
}

TEST(PhreeqcFrontEnd, FichierRepNomOuOuvreur) {
  Banc b;
  const AnalysisTable t = table_des_eaux();
  ContextePhreeqc c = b.contexte(t);
  // Without "rep_nom_winphreeqc.txt": the desktop's program for in.pqi.
  EXPECT_EQ(traite_phreeqc(c, 'O', 1, t.nb_analyses).etat, EtatPhreeqc::front_end);
  EXPECT_EQ(b.ui.ouverts, std::vector<std::string>{(b.home / "in.pqi").string()});
  // With it: its third line started from its second, in.pqi as argument.
  test::DossierTemporaire dossier;
  script(dossier / "winphreeqc",
         "pwd > \"$(dirname \"$0\")/appel.txt\"; echo \"$1\" >> \"$(dirname \"$0\")/appel.txt\"");
  test::ecrire_octets(b.home / "rep_nom_winphreeqc.txt",
                      "WinPhreeqc\n" + dossier.chemin().string() + "\nwinphreeqc\n");
  traite_phreeqc(c, 'O', 1, t.nb_analyses);
  EXPECT_TRUE(b.ui.a_dit("> est extrait la ligne de commande ==>"));
  for (int i = 0; i < 200 && !fs::exists(dossier / "appel.txt"); ++i) ::usleep(10000);
  ::usleep(20000);
  EXPECT_EQ(test::lire_octets(dossier / "appel.txt"),
            fs::canonical(dossier.chemin()).string() + "\n" + (b.home / "in.pqi").string() + "\n");
  // A wrong executable: the question, and Yes opens the file.
  test::ecrire_octets(b.home / "rep_nom_winphreeqc.txt", "WinPhreeqc\n/nulle/part\nwinphreeqc\n");
  b.ui.ouverts.clear();
  b.ui.reponses = {'O'};
  traite_phreeqc(c, 'O', 1, t.nb_analyses);
  ASSERT_FALSE(b.ui.questions.empty());
  EXPECT_EQ(b.ui.questions.back().entete, " Problème de lancement de WinPhreeqc");
  EXPECT_EQ(b.ui.ouverts, std::vector<std::string>{(b.home / "rep_nom_winphreeqc.txt").string()});
}

}  // namespace
}  // namespace ionaris
