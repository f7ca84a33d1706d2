// Pairs the services of two lists: first by identity (orbital position, transponder frequency
// within 1 MHz, polarisation, service ID), then what is left by name within the same delivery
// kind and service type. Each service of either list is paired at most once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lists/ServiceFacts.h"

namespace lists {

// How a service is recognised in another list. Fields a list does not know are -1 (a plain list
// of names knows only the name).
struct MatchKey {
  int delivery = -1;
  int type = -1;
  int longitude = -1;
  int64_t frequency = -1;  // kHz
  int polarity = -1;
  int serviceId = -1;
  std::string name;  // FoldName of the name
};

MatchKey KeyOf(const ServiceFacts& facts);

enum class MatchedBy : uint8_t { None, Slot, Id, Name };

struct Pairing {
  std::vector<int> targetOf;     // per reference entry: the target index, -1 unpaired
  std::vector<MatchedBy> by;     // per reference entry
  std::vector<int> referenceOf;  // per target entry: the reference index, -1 unpaired
};

// An empty pairing of `references` reference entries and `targets` target entries.
Pairing EmptyPairing(size_t references, size_t targets);
// Pairs the entries both lists still have free: by identity, then by name, each pass in
// reference order. A reference without a delivery kind or type is matched by name alone.
void PairServices(const std::vector<MatchKey>& reference, const std::vector<MatchKey>& target,
                  Pairing& pairing);
// The same with the reference's keys made one at a time, for a reference too long to hold them.
void PairServices(size_t referenceCount, const std::function<MatchKey(size_t)>& referenceKey,
                  const std::vector<MatchKey>& target, Pairing& pairing);

// Two keys describe the same service by identity (both know every identity field).
bool SameIdentity(const MatchKey& a, const MatchKey& b);

}  // namespace lists
