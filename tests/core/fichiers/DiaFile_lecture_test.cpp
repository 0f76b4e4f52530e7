// Reading damaged, old and foreign .dia files: the messages, and what stays read.

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "dia_exemple.h"

namespace ionaris::test {
namespace {

// The line of a section: the k-th "~" of the file closes section k (1 to 9).
int fin_section(const std::vector<std::string>& l, int k) { return position_ligne(l, "~", k); }

TEST(DiaLecture, FichierAbsent) {
  BancDia b;
  Document d = document_exemple();
  auto chemin = (b.dossier / "nulle part.dia").string();
  EXPECT_EQ(b.dia.lire_dia(d, chemin, true), ResultatDia::absent);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_EQ(b.ui.informations[0],
            "Le fichier <" + chemin +
                "> \n n'existe pas ( problème de plusieurs caractères espace "
                "consécutifs ? )\n  ->  Tentez l'ouverture par le menu ou les boutons");
  // The missing file is noticed before anything is cleared, so the three analyses are still there.
  EXPECT_EQ(d.table.nb_analyses, 3);

  // a folder of that name exists but is no file
  b.ui.informations.clear();
  // Same result code as a missing file, but the message differs: the path exists and cannot be
  // read.
  std::filesystem::create_directory(b.dossier / "dossier.dia");
  EXPECT_EQ(b.dia.lire_dia(d, (b.dossier / "dossier.dia").string(), true), ResultatDia::absent);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("ne peut pas être lu"), std::string::npos);
  EXPECT_EQ(d.table.nb_analyses, 3);
}

TEST(DiaLecture, PremiereLigneEtrangere) {
  struct Cas {
    std::string octets;
  } cas[] = {{"Nom;Ca;Mg\r\n1;2;3\r\n"},
             {""},
             {std::string("\0\xFF\xFE\x01garbage\n~\n", 14)},
             {"n,Nom,Libelle\r\n"}};
  // The cases are a foreign heading, an empty file, binary bytes and a heading without its accent.
  // The binary string is given its length of 14 because it starts with a zero byte, where a plain
  // literal would end.
  for (const auto& c : cas) {
    // The heading is checked in the same way for a full read and a data-only read, and before the
    // table is touched.
    for (bool complet : {true, false}) {
      BancDia b;
      Document d = document_exemple();
      auto chemin = b.fichier("autre.dia", c.octets);
      EXPECT_EQ(b.dia.lire_dia(d, chemin, complet), ResultatDia::entete_invalide);
      ASSERT_EQ(b.ui.informations.size(), 1u);
      EXPECT_EQ(b.ui.informations[0], "Le fichier " + chemin +
                                          " semble ne pas avoir été créé avec Ionaris \n\ren "
                                          "première ligne, il n'y pas <n,Nom,Libellé...(2)");
      EXPECT_EQ(d.table.nb_analyses, 3);
      EXPECT_EQ(d.table.cellule(1, 1), "Source du Lez");
    }
  }
}

TEST(DiaLecture, FichierAvecSeulementLesSections1Et2) {
  BancDia b;
  Document source = document_exemple();
  auto l = lignes_dia(source);
  // `fin_section` gives the index of the closing "~"; the +1 keeps that line in the shortened
  // file.
  l.resize(static_cast<size_t>(fin_section(l, 2)) + 1);
  Document d;
  // Values set before the read show what happens to the parts that the file does not contain: they
  // stay, and the read still counts as complete.
  d.piper_titre = "titre actuel";
  d.palette[1] = {1, 2};
  EXPECT_EQ(b.dia.lire_dia(d, b.fichier("court.dia", joindre(l)), true), ResultatDia::lu);
  // The new document has no legend of its own, so there is nothing to ask about.
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_EQ(d.table.nb_analyses, 3);
  EXPECT_EQ(d.groupes.cellule(1, 1), "Calcaires");
  EXPECT_EQ(d.piper_titre, "titre actuel");
  EXPECT_EQ(d.piper_cations, "Cations");
  EXPECT_EQ((d.palette[1]), (CouleursGroupe{1, 2}));
}

TEST(DiaLecture, FichierAncienQuiFinitApresLaSection6) {
  BancDia b;
  Document source = document_exemple();
  auto l = lignes_dia(source);
  // A file ending after section 6 is complete too: the Stiff data is loaded, the XY title keeps
  // its present value and no label counts as moved.
  l.resize(static_cast<size_t>(fin_section(l, 6)) + 1);
  Document d;
  d.xy_titre_x = "X actuel";
  EXPECT_EQ(b.dia.lire_dia(d, b.fichier("ancien.dia", joindre(l)), true), ResultatDia::lu);
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_EQ(d.stiff_nb, 1);
  EXPECT_EQ(d.stiff_emplacements[40].ligne, 3);
  EXPECT_EQ(d.xy_titre_x, "X actuel");
  EXPECT_EQ(d.piper_etiquettes_A.nb_deplacees(), 0);
}

TEST(DiaLecture, FichierCP1252FaitMainSansSectionsXY) {
  BancDia b;
  auto chemin = fixtures_locales() / "dia" / "ancien_cp1252.dia";
  Document d;
  ASSERT_EQ(b.dia.lire_dia(d, chemin.string(), true), ResultatDia::lu);
  EXPECT_EQ(d.table.nb_analyses, 2);
  // The accents show that the bytes were decoded as CP1252, since an accented letter is a single
  // byte there and would not be valid UTF-8.
  EXPECT_EQ(d.table.cellule(1, 2), "Forage Sainte-Hélène");
  // The decimal comma stays in the cell; the reader does not convert numbers.
  EXPECT_EQ(d.table.cellule(colonne(d, "T°C"), 1), "13,2");
  EXPECT_EQ(d.groupes.cellule(1, 1), "Karst à écoulement");
  EXPECT_EQ(d.palette[1].fond, 255);
  EXPECT_EQ(d.palette[2].bord, 65280);
  EXPECT_EQ(d.piper_titre, "Causse du Larzac");
  EXPECT_EQ(d.schoeller_titre, "Larzac");
  EXPECT_EQ(d.schoeller_emplacements[1].ligne, 2);
  EXPECT_EQ(d.schoeller_nb, 1);
  EXPECT_EQ(d.stiff_titre, "Lieu");
  EXPECT_EQ(d.stiff_couleurs[0], 8421376);
}

// A "~" where a section still expects lines: the message, and what was read stays.
TEST(DiaLecture, SectionsInterrompues) {
  Document source = document_exemple();
  const auto modele = lignes_dia(source);
  // A section starts on the line after the "~" that closes the one before, hence the +1.
  const int s4 = fin_section(modele, 3) + 1;  // first fill colour
  const int s5 = fin_section(modele, 4) + 1;  // Schoeller title
  const int s6 = fin_section(modele, 5) + 1;  // Stiff title
  struct Cas {
    int ligne;  // replaced by "~"
    const char* code;
  } cas[] = {{s4, "1-"},      {s4 + 4, "1-"}, {s4 + 3, "1-"}, {s5 + 5, "2-"}, {s5 + 27, "3-"},
             {s5 + 77, "3-"}, {s6 + 1, "4-"}, {s6 + 3, "4-"}, {s6 + 5, "5-"}, {s6 + 83, "5-"}};
  // The prefix of the message tells where the reading stopped: "1-" in the colours, "2-" and "3-"
  // in the early and later Schoeller lines, "4-" and "5-" likewise for Stiff.
  for (const auto& c : cas) {
    BancDia b;
    auto l = modele;
    // The line is replaced and not removed, so the lines around it keep their positions and the
    // section just closes too early.
    l[static_cast<size_t>(c.ligne)] = "~";
    Document d;
    d.stiff_titre = "avant";
    EXPECT_EQ(b.dia.lire_dia(d, b.fichier("t.dia", joindre(l)), true), ResultatDia::tronque)
        << c.ligne;
    ASSERT_EQ(b.ui.informations.size(), 1u) << c.ligne;
    EXPECT_EQ(b.ui.informations[0],
              std::string(c.code) + "fichier incomplet\n\rversion ancienne ?");
    EXPECT_EQ(d.table.nb_analyses, 3);
    EXPECT_EQ(d.groupes.cellule(1, 2), "Gypse");
    EXPECT_EQ(d.piper_titre, "Nappe alluviale");
    // Reading stops at the break, so the label sections further down are not reached even though
    // they are intact.
    EXPECT_EQ(d.piper_etiquettes_A.nb_deplacees(), 0);
    // The first group's two colours are the first two lines of the section. They are known to be
    // read when the break comes later, but not when it replaces the first one.
    if (c.ligne > s4) {
      EXPECT_EQ(d.palette[1], source.palette[1]);
    }
    if (c.ligne > s5 + 2) {
      EXPECT_EQ(d.schoeller_titre, "Vallée");
    }
    // The Stiff title opens section 6, so a break before that line must leave the old title in
    // place.
    if (c.ligne < s6) {
      EXPECT_EQ(d.stiff_titre, "avant");
    }
  }
}

// The file stops in the middle of a section: what was read stays, no crash.
TEST(DiaLecture, FichierCoupeNImporteOu) {
  Document source = document_exemple();
  const std::string octets = encoder_texte(texte_dia(source));
  // End of the second line, which is the first analysis: the inner search finds the end of the
  // headings, and the outer one starts two bytes further, past the CR LF.
  const size_t fin_ligne_1 = octets.find("\r\n", octets.find("\r\n") + 2);
  // Steps of 97 bytes make the cut fall at varied places, in the middle of a field, a number or a
  // line end.
  for (size_t taille = 0; taille <= octets.size(); taille += 97) {
    BancDia b;
    Document d;
    ResultatDia r = b.dia.lire_dia(d, b.fichier("c.dia", octets.substr(0, taille)), true);
    // The sizes tried are 0, 97, 194 and so on, so this branch is taken for the empty file alone.
    if (taille < 13) {
      EXPECT_EQ(r, ResultatDia::entete_invalide);
      continue;
    }
    // The exact result depends on where the cut falls, so the test asks whether the read succeeded
    // and does not name one value.
    EXPECT_TRUE(lecture_reussie(r)) << taille;
    EXPECT_EQ(d.table.entete(2), "Libellé");
    // An early cut can lose analyses but must not add one.
    EXPECT_LE(d.table.nb_analyses, 3);
    if (taille > fin_ligne_1) {
      EXPECT_EQ(d.table.cellule(1, 1), "Source du Lez") << taille;
    }
  }
}

TEST(DiaLecture, IndicesDEtiquetteHorsLimites) {
  Document source = document_exemple();
  auto l = lignes_dia(source);
  int xy = position_ligne(l, DiaFile::entete_xy);
  // Records of five lines, an index and four numbers. The indices 0, 10501 and -3 are out of
  // range; 5 and 10500, the upper limit, are accepted.
  std::vector<std::string> enregistrements = {"0", "1",  "1",     "1", "1", "10501", "2", "2", "2",
                                              "2", "-3", "3",     "3", "3", "3",     "5", "9", "9",
                                              "9", "9",  "10500", "4", "4", "4",     "4"};
  // The records go right after the XY heading, ahead of the sample's own, so a slip in the reading
  // would also damage those.
  l.insert(l.begin() + xy + 1, enregistrements.begin(), enregistrements.end());
  BancDia b;
  Document d;
  EXPECT_EQ(b.dia.lire_dia(d, b.fichier("e.dia", joindre(l)), true), ResultatDia::lu);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("3 étiquette(s) d'indice hors de 1 à 10500"),
            std::string::npos);
  EXPECT_NE(b.ui.informations[0].find("premier indice : 0"), std::string::npos);
  // Two accepted records plus one from the sample. The four numbers of a refused record must still
  // be consumed, or the records after it would be read out of step.
  EXPECT_EQ(d.xy_etiquettes.nb_deplacees(), 3);
  EXPECT_EQ(d.xy_etiquettes[5].etiquette_y, 9);
  EXPECT_EQ(d.xy_etiquettes[10500].point_x, 4);
  EXPECT_EQ(d.xy_etiquettes[3], source.xy_etiquettes[3]);
}

TEST(DiaLecture, UnEntierIlliseableArreteLaLectureEtGardeCeQuiEstLu) {
  Document source = document_exemple();
  const auto modele = lignes_dia(source);
  const int a = position_ligne(modele, DiaFile::entete_piper_A);
  const int s5 = fin_section(modele, 4) + 1;
  struct Cas {
    int ligne;
    std::string texte;
  } cas[] = {{a + 1, "deux"}, {a + 3, "2.5"}, {s5 + 2, "rouge,1,1,3"}, {s5 + 28, "x"}};
  // The bad lines are two in the Piper labels and two in the Schoeller section. These fields are
  // read strictly: "2.5" is refused and not cut down to 2.
  for (const auto& c : cas) {
    BancDia b;
    auto l = modele;
    l[static_cast<size_t>(c.ligne)] = c.texte;
    Document d;
    EXPECT_EQ(b.dia.lire_dia(d, b.fichier("i.dia", joindre(l)), true), ResultatDia::interrompu)
        << c.texte;
    ASSERT_EQ(b.ui.informations.size(), 1u);
    EXPECT_NE(b.ui.informations[0].find("n'est pas un entier valide"), std::string::npos);
    EXPECT_NE(b.ui.informations[0].find("ligne " + std::to_string(c.ligne + 1)), std::string::npos)
        << b.ui.informations[0];
    EXPECT_EQ(d.table.nb_analyses, 3);
    // The colours come before the bad line in the four cases, so even the last group has been
    // loaded.
    EXPECT_EQ(d.palette[30], source.palette[30]);
  }
}

TEST(DiaLecture, LesCouleursLuesEnLecturePermissive) {
  Document source = document_exemple();
  auto l = lignes_dia(source);
  const int s4 = fin_section(l, 3) + 1;
  // Colours are read by their digits alone, unlike the integers of the other sections: "-12" gives
  // 12, "bleu" has no digit and gives 0, and "1 250" gives 1250. A damaged colour therefore does
  // not stop the read.
  l[static_cast<size_t>(s4)] = "-12";
  l[static_cast<size_t>(s4 + 1)] = "bleu";
  l[static_cast<size_t>(s4 + 2)] = "1 250";
  BancDia b;
  Document d;
  ASSERT_EQ(b.dia.lire_dia(d, b.fichier("p.dia", joindre(l)), true), ResultatDia::lu);
  EXPECT_EQ(d.palette[1].fond, 12);
  EXPECT_EQ(d.palette[1].bord, 0);
  EXPECT_EQ(d.palette[2].fond, 1250);
}

TEST(DiaLecture, QuestionDesGroupes) {
  struct Cas {
    std::string legende_actuelle;
    std::deque<char> reponses;
    bool question;
    std::string legende_apres;
  } cas[] = {{"", {}, false, "Calcaires"},
             {"Mes groupes", {'O'}, true, "Mes groupes"},
             {"Mes groupes", {'N'}, true, "Calcaires"},
             {"Mes groupes", {'E'}, true, "Mes groupes"}};
  // The question depends on the legend of group 1: in the first case it is empty, and the legend
  // in row 30 does not bring the question up. The answer 'E' has the same effect as 'O' and keeps
  // the present groups.
  for (const auto& c : cas) {
    BancDia b;
    auto f = b.dossier / "g.dia";
    ASSERT_EQ(b.dia.ecrire_dia(document_exemple(), f), ResultatDia::ecrit);
    Document d;
    d.groupes.ecrire(1, 1, c.legende_actuelle);
    d.groupes.ecrire(1, 30, "trentième");
    b.ui.reponses = c.reponses;
    ASSERT_EQ(b.dia.lire_dia(d, f.string(), true), ResultatDia::lu);
    ASSERT_EQ(b.ui.questions.size(), c.question ? 1u : 0u);
    if (c.question) {
      EXPECT_EQ(b.ui.questions[0].genre, "choix");
      EXPECT_EQ(b.ui.questions[0].entete, "Groupes");
      EXPECT_EQ(b.ui.questions[0].boutons, "ON");
      EXPECT_EQ(b.ui.questions[0].texte, "\r\rGarder les groupes actuels ?");
    }
    EXPECT_EQ(d.groupes.cellule(1, 1), c.legende_apres);
    // One heading row and 30 groups, whether the groups were kept or replaced.
    EXPECT_EQ(d.groupes.nb_lignes(), 31);
    // The groups are kept or replaced as a whole: the file has nothing in row 30, so replacing
    // them also wipes "trentième". The cell may hold blanks, hence the trim.
    EXPECT_EQ(rogner(d.groupes.cellule(1, 30)), c.legende_apres == "Calcaires" ? "" : "trentième");
  }
}

TEST(DiaLecture, LectureDesSeulesDonnees) {
  BancDia b;
  int calculs = 0;
  b.dia.crochets().calculer = [&](Document&) { ++calculs; };
  auto f = b.dossier / "x.dia";
  ASSERT_EQ(b.dia.ecrire_dia(document_exemple(), f), ResultatDia::ecrit);
  Document d;
  d.groupes.ecrire(1, 1, "les miens");
  // With false just the analyses are taken. The legend already present would bring up the question
  // in a full read, but here the groups are not read and nothing is asked.
  ASSERT_EQ(b.dia.lire_dia(d, f.string(), false), ResultatDia::lu);
  EXPECT_EQ(d.table.nb_analyses, 3);
  EXPECT_EQ(d.groupes.cellule(1, 1), "les miens");
  EXPECT_EQ(d.piper_titre, "");
  EXPECT_EQ(d.schoeller_nb, 0);
  EXPECT_EQ(calculs, 0);
  EXPECT_TRUE(b.ui.questions.empty());
  ASSERT_EQ(b.dia.lire_dia(d, f.string(), true), ResultatDia::lu);
  // The count is not reset between the two reads, so 1 means that the data-only read did not
  // calculate and the full one did so once.
  EXPECT_EQ(calculs, 1);
}

TEST(DiaLecture, NomsParticuliers) {
  BancDia b;
  auto f = b.dossier / "x.dia";
  ASSERT_EQ(b.dia.ecrire_dia(document_exemple(), f), ResultatDia::ecrit);
  Document d;
  // This name is turned away before a file is looked for, with or without quotes: the result is
  // `ignore` and not `absent`, although the test creates no such file.
  EXPECT_EQ(b.dia.lire_dia(d, "z_exe.dia", true), ResultatDia::ignore);
  EXPECT_EQ(b.dia.lire_dia(d, "\"z_exe.dia\"", true), ResultatDia::ignore);
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_EQ(d.table.nb_analyses, 0);
  // Quotes are removed at either end independently, so a path with just one of them still opens.
  for (std::string nom : {"\"" + f.string() + "\"", "\"" + f.string(), f.string() + "\""}) {
    Document e;
    EXPECT_EQ(b.dia.lire_dia(e, nom, false), ResultatDia::lu) << nom;
    EXPECT_EQ(e.table.nb_analyses, 3);
  }
}

TEST(DiaLecture, LesTableauxTexteVontALImport) {
  BancDia b;
  Document d = document_exemple();
  // The extension is compared without regard to case. As no import hook is set, the read stops
  // before the table is cleared, and the file itself need not exist.
  EXPECT_EQ(b.dia.lire_dia(d, "/tmp/mesures.Txt", true), ResultatDia::import_indisponible);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("n'est pas disponible"), std::string::npos);
  EXPECT_EQ(d.table.cellule(1, 1), "Source du Lez");  // nothing cleared for nothing

  std::string recu;
  bool cellules_vides = false;
  b.dia.crochets().import_texte = [&](Document& doc, const std::string& chemin, bool complet) {
    recu = chemin + (complet ? " complet" : " données");
    // The hook is called on a table already emptied: the data cells are blank, but the row numbers
    // in column 0 and the headings remain for the import to use.
    cellules_vides = est_vide(doc.table.cellule(1, 1)) && est_vide(doc.table.cellule(5, 3)) &&
                     doc.table.cellule(0, 1) == "1" && doc.table.entete(1) == "Nom";
    return ResultatDia::lu;
  };
  EXPECT_EQ(b.dia.lire_dia(d, "\"/tmp/a.dia.csv\"", false), ResultatDia::lu);
  // The hook gets the path without its quotes and the `complet` flag unchanged.
  EXPECT_EQ(recu, "/tmp/a.dia.csv données");
  EXPECT_TRUE(cellules_vides);
  // The last extension decides: a .dia whose name or folder holds ".csv" or
  // ".txt" is read as a .dia.
  for (const char* nom : {"/tmp/a.csv.dia", "/tmp/d.txt.d/a.dia", "/tmp/mesures.txt~"}) {
    // Emptied first, or a path left from the call before would look like a new import.
    recu.clear();
    b.dia.lire_dia(d, nom, false);
    EXPECT_EQ(recu, "") << nom;
  }
}

TEST(DiaLecture, PlusDAnalysesQueLaTableNeEnTient) {
  std::string texte = "n,Nom,Libellé\r\n";
  // Five lines too many: they are dropped with a single message, and the last row kept is N10500.
  for (int i = 1; i <= AnalysisTable::capacite + 5; ++i)
    texte += std::to_string(i) + ",N" + std::to_string(i) + "\r\n";
  texte += "~\r\nGroupe,Légende,Fond,Bord\r\n1,apres,,\r\n~\r\n";
  BancDia b;
  Document d;
  EXPECT_EQ(b.dia.lire_dia(d, b.fichier("gros.dia", texte), true), ResultatDia::lu);
  EXPECT_EQ(d.table.nb_analyses, AnalysisTable::capacite);
  EXPECT_EQ(d.table.cellule(1, AnalysisTable::capacite), "N10500");
  // The lines beyond the capacity are still read up to "~", so the next section starts at the
  // right place and its legend is found.
  EXPECT_EQ(d.groupes.cellule(1, 1), "apres");
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("plus de 10500 analyses"), std::string::npos);
}

TEST(DiaLecture, UneLigneDeMegaoctets) {
  // One field of three million characters, then a groups heading made of two million separators:
  // neither the length of a line nor its number of fields may stop the read.
  std::string texte = "n,Nom,Libellé\r\n1," + std::string(3'000'000, 'x') + ",b\r\n~\r\n" +
                      std::string(2'000'000, ',') + "\r\n~\r\n";
  BancDia b;
  Document d;
  EXPECT_EQ(b.dia.lire_dia(d, b.fichier("long.dia", texte), true), ResultatDia::lu);
  // The long field is kept whole, and the field after it still lands in its own column.
  EXPECT_EQ(d.table.cellule(1, 1).size(), 3'000'000u);
  EXPECT_EQ(d.table.cellule(2, 1), "b");
}

}  // namespace
}  // namespace ionaris::test
