// The service order: a doubly linked list through the service records, with its first and last
// service in the program header. Every walk is bounded so that a damaged file whose links form a
// cycle cannot hang the editor.
#include <vector>

#include "db/M_database.h"

namespace {

// Maps a stored link or header value to a slot index; any value outside the service table,
// including the -1 that means no link, yields -1, so callers test a single sign.
int ToSlot(long v) { return (v >= 0 && v < dblayout::kServiceCount) ? static_cast<int>(v) : -1; }

}  // namespace

int m_DataBase::FirstService() const { return ToSlot(GetFirstService()); }
int m_DataBase::LastService() const { return ToSlot(GetLastService()); }

// A free slot yields -1 rather than its stale links, so every walk stops at the first record that
// is not a used service.
int m_DataBase::NextService(int slot) const {
  return IsServiceUsed(slot) ? ToSlot(GetServiceNext(slot)) : -1;
}

int m_DataBase::PreviousService(int slot) const {
  return IsServiceUsed(slot) ? ToSlot(GetServicePrevious(slot)) : -1;
}

// The walk ends at the first slot met twice or after kMaxOrderSteps entries, so the result lists
// each slot at most once even when the links are damaged.
std::vector<int> m_DataBase::ServiceOrder() const {
  std::vector<int> order;
  std::vector<bool> seen(dblayout::kServiceCount, false);
  for (int s = FirstService(); s >= 0 && static_cast<int>(order.size()) < kMaxOrderSteps;
       s = NextService(s)) {
    if (seen[s]) break;  // the links form a cycle
    seen[s] = true;
    order.push_back(s);
  }
  return order;
}

// Returns at the first broken rule and, when why is not null, stores its description there; a true
// result means the next and previous links, the header ends and the used slots all describe one
// list.
bool m_DataBase::IsServiceOrderConsistent(std::string* why) const {
  auto fail = [why](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  std::vector<bool> seen(dblayout::kServiceCount, false);
  int prev = -1;
  int steps = 0;
  const int first = FirstService();
  // A header value of -1 means an empty order and passes; only a value outside the table fails
  // here.
  if (GetFirstService() != -1 && first < 0) return fail("the first service is not a service slot");
  if (GetLastService() != -1 && LastService() < 0) return fail("the last service is not a service slot");
  for (int s = first; s >= 0; s = NextService(s)) {
    if (!IsServiceUsed(s)) return fail("the order reaches the free slot " + std::to_string(s));
    if (seen[s]) return fail("the next links form a cycle at slot " + std::to_string(s));
    if (++steps > kMaxOrderSteps) return fail("the order is longer than the service table");
    seen[s] = true;
    if (PreviousService(s) != prev)
      return fail("the previous link of slot " + std::to_string(s) + " does not match");
    const int next = GetServiceNext(s);
    if (next != -1 && ToSlot(next) < 0)
      return fail("slot " + std::to_string(s) + " links to a slot outside the table");
    prev = s;
  }
  // On an empty order prev stays -1, so the header's last service must also be -1.
  if (prev != LastService()) return fail("the last service in the header is not the end of the order");
  // Catches used services that the forward walk never reached, such as a second chain cut off from
  // the first.
  for (int s : UsedServiceSlots())
    if (!seen[s]) return fail("the used service " + std::to_string(s) + " is not in the order");
  return true;
}

void m_DataBase::LinkServices(int prev, int next) {
  if (prev >= 0) SetServiceNext(prev, next);
  if (next >= 0) SetServicePrevious(next, prev);
}

// Expects the slot to be in the order; afterwards both its links are -1 and the header ends skip
// it, and a slot that is both first and last leaves the order empty.
void m_DataBase::UnlinkService(int slot) {
  const int prev = PreviousService(slot);
  const int next = NextService(slot);
  const bool first = slot == FirstService();
  const bool last = slot == LastService();
  if (first && last) {
    SetFirstService(-1);
    SetLastService(-1);
  } else if (first) {
    SetFirstService(next);
    if (next >= 0) SetServicePrevious(next, -1);
  } else if (last) {
    SetLastService(prev);
    if (prev >= 0) SetServiceNext(prev, -1);
  } else {
    LinkServices(prev, next);
  }
  SetServicePrevious(slot, -1);
  SetServiceNext(slot, -1);
}

// The slot must already be unlinked; an anchor whose next link is missing or outside the table
// counts as the end, so the slot becomes the new last service.
void m_DataBase::LinkServiceAfter(int slot, int anchor) {
  const int next = NextService(anchor);
  const bool anchorLast = anchor == LastService() || next < 0;
  LinkServices(anchor, slot);
  if (anchorLast) {
    SetServiceNext(slot, -1);
    SetLastService(slot);
  } else {
    LinkServices(slot, next);
  }
}

// Mirror of LinkServiceAfter: an anchor without a valid previous link counts as the start, so the
// slot becomes the new first service.
void m_DataBase::LinkServiceBefore(int slot, int anchor) {
  const int prev = PreviousService(anchor);
  const bool anchorFirst = anchor == FirstService() || prev < 0;
  LinkServices(slot, anchor);
  if (anchorFirst) {
    SetServicePrevious(slot, -1);
    SetFirstService(slot);
  } else {
    LinkServices(prev, slot);
  }
}

// Changes nothing and returns false when the service is already right after the anchor; unlinking
// first keeps the service's old neighbours joined before it is placed.
bool m_DataBase::MoveServiceAfter(int service, int anchor) {
  if (service == anchor || !IsServiceUsed(service) || !IsServiceUsed(anchor)) return false;
  if (NextService(anchor) == service) return false;
  UnlinkService(service);
  LinkServiceAfter(service, anchor);
  return true;
}

bool m_DataBase::MoveServiceBefore(int service, int anchor) {
  if (service == anchor || !IsServiceUsed(service) || !IsServiceUsed(anchor)) return false;
  if (PreviousService(anchor) == service) return false;
  UnlinkService(service);
  LinkServiceBefore(service, anchor);
  return true;
}
