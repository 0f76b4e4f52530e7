// Rows shared out between threads in blocks handed out in order.

#include "core/blocs_en_ordre.h"

#include <sched.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ionaris {
namespace {

TEST(RepartirBlocs, EveryRowIsDoneOnceWhateverTheSizes) {
  struct Cas {
    int debut, fin, taille, fils;
  };
  // The sizes cover one row for eight threads, exactly two full blocks (128 rows by 64), a short
  // last block and a block size of 0, which must still do every row.
  const Cas cas[] = {{1, 2, 64, 8}, {1, 1001, 64, 8}, {0, 10, 3, 2},   {5, 6, 1, 1},
                     {1, 129, 64, 15}, {1, 500, 1, 4}, {1, 10501, 64, 15}, {3, 40, 0, 3}};
  for (const Cas& c : cas) {
    // Indexed by row number, so the entries before debut exist too and must stay 0.
    std::vector<std::atomic<int>> faites(static_cast<size_t>(c.fin));
    std::atomic<int> fil_max{0};
    const int fin = repartir_blocs(
        {c.debut, c.fin, c.taille, c.fils},
        [&](int fil, int debut, int fin) {
          int vu = fil_max.load();
          // Raises the maximum without a lock: a failed exchange reloads vu, and the loop ends
          // once another thread has stored a number as high.
          while (fil > vu && !fil_max.compare_exchange_weak(vu, fil)) {
          }
          for (int r = debut; r < fin; ++r) faites[static_cast<size_t>(r)]++;
        },
        [] { return true; });
    EXPECT_EQ(fin, c.fin);
    EXPECT_LT(fil_max.load(), c.fils);
    for (int r = 0; r < c.fin; ++r)
      ASSERT_EQ(faites[static_cast<size_t>(r)].load(), r >= c.debut ? 1 : 0)
          << c.debut << ".." << c.fin << " row " << r;
  }
}

TEST(RepartirBlocs, AStopLeavesExactlyTheFirstRowsDone) {
  for (int fils : {1, 2, 8}) {
    std::vector<std::atomic<int>> faites(5000);
    // A plain int, so the polling function must not run on two threads at once.
    int sondages = 0;
    const int fin = repartir_blocs(
        {0, 5000, 10, fils},
        [&](int, int debut, int fin) {
          // Blocks that take some time, as real ones do.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          for (int r = debut; r < fin; ++r) faites[static_cast<size_t>(r)]++;
        },
        [&] { return ++sondages < 3; });
    // The third poll asks for the stop. Blocks already begun are finished, so fin stays a multiple
    // of 10.
    EXPECT_GE(fin, 30);
    EXPECT_LT(fin, 5000);
    EXPECT_EQ(fin % 10, 0);
    for (int r = 0; r < 5000; ++r) ASSERT_EQ(faites[static_cast<size_t>(r)].load(), r < fin ? 1 : 0);
  }
}

// An exception that left the function of a std::thread would end the process, so it has to be
// carried to the calling thread.
TEST(RepartirBlocs, AFailingBlockIsReportedToTheCaller) {
  for (int fils : {1, 4}) {
    EXPECT_THROW(repartir_blocs(
                     {0, 1000, 10, fils},
                     [](int, int debut, int) {
                       // Reached only because 500 is the start of a block of ten.
                       if (debut == 500) throw std::runtime_error("bloc");
                     },
                     [] { return true; }),
                 std::runtime_error);
  }
}

// An empty range returns its start and never calls the work function.
TEST(RepartirBlocs, NothingToDo) {
  bool appele = false;
  EXPECT_EQ(repartir_blocs({7, 7, 64, 4}, [&](int, int, int) { appele = true; }, [] { return true; }),
            7);
  EXPECT_FALSE(appele);
}

TEST(FilsDisponibles, FollowTheProcessorsTheProcessMayUse) {
  cpu_set_t avant;
  ASSERT_EQ(sched_getaffinity(0, sizeof avant, &avant), 0);
  EXPECT_EQ(fils_disponibles(), CPU_COUNT(&avant));
  // Processor 0 may be outside the allowed set, so the first allowed one is searched.
  int premier = 0;
  while (!CPU_ISSET(premier, &avant)) ++premier;
  cpu_set_t un;
  CPU_ZERO(&un);
  CPU_SET(premier, &un);
  ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
  EXPECT_EQ(fils_disponibles(), 1);
  // Without this the thread would stay on one processor for the tests that follow.
  ASSERT_EQ(sched_setaffinity(0, sizeof avant, &avant), 0);
}

}  // namespace
}  // namespace ionaris
