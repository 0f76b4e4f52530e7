// Messages kept by worker threads, said later in row order.

#include "core/InteractionDifferee.h"

#include <gtest/gtest.h>

#include "support/InteractionScriptee.h"

namespace ionaris {
namespace {

// Two collectors hold interleaved rows, 1 and 70 in one, 65 and 200 in the other, as two workers
// sharing a table would.
TEST(InteractionDifferee, MessagesComeOutByRowKeepingTheOrderWithinARow) {
  InteractionDifferee a, b;
  a.fixer_ligne(1);
  a.information("1a");
  a.fixer_ligne(70);
  a.information("70a");
  a.information("70b");
  b.fixer_ligne(65);
  b.information("65");
  b.fixer_ligne(200);
  b.information("200");
  test::InteractionScriptee ui;
  // b is passed first although a has the lowest row: the row decides, not the place in the list.
  // 70a and 70b share a row and keep the order in which they were said.
  redire_dans_l_ordre({&b, &a}, ui);
  EXPECT_EQ(ui.informations, (std::vector<std::string>{"1a", "65", "70a", "70b", "200"}));
}

TEST(InteractionDifferee, QuestionsGetTheCautiousAnswerAndAreKept) {
  InteractionDifferee d;
  d.fixer_ligne(3);
  Interaction& ui = d;
  // The answer is 'E' although only O and N are offered, so a caller must be ready for it.
  EXPECT_EQ(ui.message_choix("Titre", "ON", " texte"), 'E');
  EXPECT_FALSE(d.confirmation("sûr ?"));
  EXPECT_TRUE(d.choisir_fichiers({}).empty());
  EXPECT_FALSE(d.arret_demande());
  // Four calls leave three messages: asking whether to stop is not kept as one.
  ASSERT_EQ(d.messages().size(), 3u);
  EXPECT_EQ(d.messages()[0].ligne, 3);
  // Title and text are joined as they are; the space comes from the text itself.
  EXPECT_EQ(d.messages()[0].texte, "Titre texte");
  EXPECT_EQ(d.messages()[1].texte, "sûr ?");
}

}  // namespace
}  // namespace ionaris
