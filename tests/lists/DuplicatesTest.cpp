// Finding the services a list holds twice, and deleting the ones the user does not keep.
#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "lists/Duplicates.h"

namespace {

using namespace listfixtures;
using lists::DuplicateKind;

std::vector<std::pair<DuplicateKind, std::vector<int>>> Groups(const lists::DuplicateReport& report) {
  std::vector<std::pair<DuplicateKind, std::vector<int>>> out;
  for (const auto& g : report.groups) {
    std::vector<int> services;
    for (const auto& f : g.services) services.push_back(f.slot);
    out.push_back({g.kind, services});
  }
  return out;
}

TEST(Duplicates, FindsExactlyThePlantedGroups) {
  auto demo = Demo();
  EXPECT_FALSE(lists::FindDuplicates(*demo).groups.empty());  // the demo repeats names on a satellite
  const Planted p = PlantDuplicates(*demo);
  ExpectConsistent(*demo);

  const auto report = lists::FindDuplicates(*demo);
  // Same-service groups first, each kind in the service order of its first member; the copy
  // with the same name is not reported again as a name group.
  std::vector<std::pair<DuplicateKind, std::vector<int>>> expected = {
      {DuplicateKind::SameService, p.sameSlot},
      {DuplicateKind::SameService, p.twinTp},
      {DuplicateKind::SameName, p.sameName},
  };
  const auto position = [&](int slot) {
    const auto order = demo->ServiceOrder();
    return std::find(order.begin(), order.end(), slot) - order.begin();
  };
  if (position(p.twinTp[0]) < position(p.sameSlot[0])) std::swap(expected[0], expected[1]);
  EXPECT_EQ(Groups(report), expected);
  EXPECT_EQ(report.Count(DuplicateKind::SameService), 2);
  const std::string text = lists::DuplicateReportText(report);
  EXPECT_NE(text.find("same service more than once: 2 groups"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Sky Sport\" on "), std::string::npos) << text;
}

TEST(Duplicates, DeletionKeepsTheChosenServiceWithAllConsequences) {
  auto demo = Demo();
  const Planted p = PlantDuplicates(*demo);
  const auto report = lists::FindDuplicates(*demo);

  // By default the first of each same-service group stays; names only when asked.
  std::vector<int> byDefault = lists::DefaultDuplicateDeletions(report, false);
  std::sort(byDefault.begin(), byDefault.end());
  std::vector<int> seconds = {p.sameSlot[1], p.twinTp[1]};
  std::sort(seconds.begin(), seconds.end());
  EXPECT_EQ(byDefault, seconds);
  EXPECT_EQ(lists::DefaultDuplicateDeletions(report, true).size(), 3u);

  // The user keeps the later copy instead; the first one is in a favorite group and an entry of
  // the system settings refers to it.
  const int goes = p.sameSlot[0];
  if (!demo->IsServiceInFavorite(goes, 1u << 3)) demo->ToggleServiceFavorite(goes, 1u << 3);
  const int groupBefore = demo->GetFavoriteGroupCount(3);
  ASSERT_TRUE(demo->SetServiceLinkedService(0, goes));
  const int before = demo->GetUsedServiceCount();

  const lists::DeleteResult r = lists::DeleteDuplicateServices(*demo, {goes});
  EXPECT_EQ(r.deleted, 1);
  EXPECT_TRUE(r.settingsChanged);
  EXPECT_FALSE(demo->IsServiceUsed(goes));
  EXPECT_TRUE(demo->IsServiceUsed(p.sameSlot[1]));
  EXPECT_EQ(demo->GetUsedServiceCount(), before - 1);
  EXPECT_EQ(demo->GetFavoriteGroupCount(3), groupBefore - 1);
  EXPECT_EQ(demo->GetServiceLinkedService(0), 0xFFFF);
  ExpectConsistent(*demo);

  const auto after = lists::FindDuplicates(*demo);
  EXPECT_EQ(after.Count(DuplicateKind::SameService), 1);
  EXPECT_EQ(lists::DeleteDuplicateServices(*demo, lists::DefaultDuplicateDeletions(after, true)).deleted, 2);
  EXPECT_TRUE(lists::FindDuplicates(*demo).groups.empty());
  ExpectConsistent(*demo);
}

}  // namespace
