// Random add, delete, move and toggle sequences on a large database keep every invariant, and
// the result survives an encode and decode into a fresh database.
#include <gtest/gtest.h>

#include <random>

#include "EditTestDb.h"

using namespace edittest;

namespace {

// Builds 480 satellite transponders, 60 per satellite at frequencies 7 apart from 10700, and 20
// terrestrial ones numbered 1 to 20. It adds 2500 services on random transponders, and each
// provider record gets the number of services that name it.
std::unique_ptr<m_DataBase> LargeDb(std::mt19937& rng) {
  auto db = NewDb();
  std::vector<int> tps;
  for (int sat = 0; sat < 8; ++sat)
    for (int i = 0; i < 60; ++i)
      tps.push_back(AppendTransponder(*db, sat, 10700 + i * 7, 27500, i & 1, i % 9));
  for (int n = 1; n <= 20; ++n) AppendTerTransponder(*db, n);
  std::vector<ProviderRec> providers;
  std::vector<int> uses(20, 0);
  std::vector<ServiceCas> lists;
  for (int i = 0; i < 2500; ++i) {
    const int tp = tps[rng() % tps.size()];
    const int provider = static_cast<int>(rng() % 20);
    ++uses[provider];
    const int s =
        AppendService(*db, {"Svc" + std::to_string(rng() % 500), static_cast<int>(rng() % 3), 1,
                            db->GetTransponderSatellite(tp), tp, provider, static_cast<int>(rng() % 50)});
    // Every seventh service gets a CA list with one of the four values 0x0100 to 0x0400, which
    // match the four CA entries added below.
    if (i % 7 == 0) lists.push_back({s, {0x0100 * static_cast<int>(1 + rng() % 4)}});
  }
  for (int p = 0; p < 20; ++p) providers.push_back({p, uses[p]});
  AddProvidersAndCas(*db, providers, {{0, 0x0100, 100}, {1, 0x0200, 100}, {2, 0x0300, 100}, {3, 0x0400, 100}},
                     lists);
  return db;
}

// Probes up to 50 random slots, then falls back to the first service in the order.
int RandomUsedService(m_DataBase& db, std::mt19937& rng) {
  for (int tries = 0; tries < 50; ++tries) {
    const int s = static_cast<int>(rng() % dblayout::kServiceCount);
    if (db.IsServiceUsed(s)) return s;
  }
  return db.GetFirstService();
}

void RandomOperation(m_DataBase& db, std::mt19937& rng) {
  const int sat = static_cast<int>(rng() % 8);
  const int count = db.GetServiceViewCount();
  // View rows are 1-based: row is from 1 to count, or 1 when the view is empty.
  const int row = count > 0 ? 1 + static_cast<int>(rng() % count) : 1;
  // There are twelve choices, and adding and deleting a service each have two of them.
  switch (rng() % 12) {
    case 0:
    case 1: {
      ViewState v = db.GetViewState();
      v.serviceType = static_cast<int>(rng() % 3);
      v.satellite = sat;
      db.SetViewState(v);
      // Positions run from 0 to count + 1, so inserting at and past both ends is tried.
      db.AddService(static_cast<int>(rng() % (count + 2)), rng() & 1);
      break;
    }
    case 2:
    case 3: db.DeleteService(RandomUsedService(db, rng)); break;
    case 4: db.MoveServiceAfter(RandomUsedService(db, rng), RandomUsedService(db, rng)); break;
    case 5: db.MoveServiceBefore(RandomUsedService(db, rng), RandomUsedService(db, rng)); break;
    case 6: {
      db.UnselectAllServices();
      for (int i = 0; i < 4; ++i)
        db.ToggleServiceMark(db.GetServiceViewEntry(1 + static_cast<int>(rng() % (count + 1))));
      db.GatherMarkedServices();
      if (rng() & 1)
        db.MoveMarkedServicesAfter(row);
      else
        db.MoveMarkedServicesBefore(row);
      // A quarter of these rounds also delete what was marked.
      if (rng() % 4 == 0) db.DeleteMarkedServices();
      break;
    }
    case 7: db.ToggleServiceFavorite(RandomUsedService(db, rng), 1u << (rng() % 32)); break;
    case 8: {
      ViewState v = db.GetViewState();
      v.satellite = sat;
      // One transponder round in five works on the terrestrial view.
      v.deliveryKind = rng() % 5 == 0 ? DELIVERY_TERRESTRIAL : DELIVERY_SATELLITE;
      db.SetViewState(v);
      db.BuildTransponderView();
      const int tpCount = db.GetTransponderViewCount();
      const int tpRow = 1 + static_cast<int>(rng() % (tpCount + 1));
      const int op = static_cast<int>(rng() % 3);
      if (op == 0) {
        db.AddTransponder(tpRow);
      } else if (op == 1) {
        db.SetSelectedTransponder(db.GetTransponderViewEntry(tpRow));
        db.DeleteMarkedTransponders();
      } else if (v.deliveryKind == DELIVERY_SATELLITE) {
        db.MoveTransponderAfter(sat, db.GetTransponderViewEntry(tpRow),
                                db.GetTransponderViewEntry(1 + static_cast<int>(rng() % (tpCount + 1))));
      } else {
        db.MoveTerTransponderBefore(db.GetTransponderViewEntry(tpRow),
                                    db.GetTransponderViewEntry(1 + static_cast<int>(rng() % (tpCount + 1))));
      }
      // The view goes back to satellite delivery so the following service operations see the
      // satellite view.
      ViewState back = db.GetViewState();
      back.deliveryKind = DELIVERY_SATELLITE;
      db.SetViewState(back);
      break;
    }
    case 9: {
      db.SetCurrentService(db.GetServiceViewEntry(row));
      const int tp = static_cast<int>(rng() % dblayout::kTransponderCount);
      // Only transponders in use are assigned to the marked services.
      if (db.IsTransponderUsed(tp)) db.SetMarkedServicesTransponder(tp);
      break;
    }
    case 10: db.ApplySortCommand(rng() % 3 == 0 ? SORT_NAME : SORT_ORIGINAL); break;
    default: db.ToggleMarkedServicesLocked(); break;
  }
  // Rebuilding after each operation keeps count and rows right for the next call.
  db.BuildServiceView();
}

}  // namespace

TEST(PropertyOperations, RandomSequencesKeepTheDatabaseConsistent) {
  // A fixed seed makes every run take the same 1500 steps, so a failing step number can be
  // replayed.
  std::mt19937 rng(20240611);
  auto db = LargeDb(rng);
  ASSERT_EQ(Errors(*db), std::vector<std::string>());
  db->BuildServiceView();
  for (int step = 0; step < 1500; ++step) {
    RandomOperation(*db, rng);
    const auto errors = Errors(*db);
    // ASSERT stops the test at the first step that breaks an invariant, so later errors do not
    // bury its cause.
    ASSERT_EQ(errors, std::vector<std::string>()) << "after step " << step;
  }
  // The final image must decode with no errors into the same service order and encode back to the
  // same bytes.
  const std::vector<uint8_t> block = db->EncodeDatabase();
  auto fresh = NewDb();
  fresh->DecodeDatabase(block.data());
  EXPECT_EQ(Errors(*fresh), std::vector<std::string>());
  EXPECT_EQ(fresh->ServiceOrder(), db->ServiceOrder());
  EXPECT_EQ(fresh->EncodeDatabase(), block);
}
