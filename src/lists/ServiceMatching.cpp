/*
 * Pairs reference keys with target keys in two passes that share one Pairing. The first pass
 * groups free targets by every identity field but frequency, then gives each reference the nearest
 * free target within 1 MHz. The second groups what is still free by folded name, with and without
 * delivery kind and type, and takes the first free target in a bucket. Both passes skip entries
 * already paired, so a caller can pre-pair entries (for example by slot) before calling
 * PairServices.
 */
#include "lists/ServiceMatching.h"

#include <cstdlib>
#include <unordered_map>

namespace lists {

namespace {

// Inclusive: two frequencies 1000 kHz apart still match, 1001 kHz apart do not.
constexpr int64_t kFrequencyToleranceKHz = 1000;

// Longitude and polarity may be -1: such keys still match, but only other keys with the same -1.
bool HasIdentity(const MatchKey& k) { return k.delivery > 0 && k.frequency >= 0 && k.serviceId >= 0; }

// Everything of the identity but the frequency, which is compared with a tolerance.
uint64_t IdentityBucket(const MatchKey& k) {
  // Each field is shifted by 1 so that -1 becomes 0, then packed in mixed radix: longitude 0..3600
  // fits under 4096, polarity 0..2 under 4, and service IDs up to 65535 under 65537.
  uint64_t v = static_cast<uint64_t>(k.delivery & 0xF);
  v = v * 4096 + static_cast<uint64_t>(k.longitude + 1);
  v = v * 4 + static_cast<uint64_t>(k.polarity + 1);
  v = v * 65537 + static_cast<uint64_t>(k.serviceId + 1);
  return v;
}

// With the kind, the bucket is "delivery/type/name", for example "1/0/bbc one"; without it, only
// the folded name.
std::string NameBucket(const MatchKey& k, bool withKind) {
  if (!withKind) return k.name;
  return std::to_string(k.delivery) + "/" + std::to_string(k.type) + "/" + k.name;
}

// Both directions are written, so later references and the name pass see the target as taken.
void Pair(Pairing& p, size_t r, int t, MatchedBy by) {
  p.targetOf[r] = t;
  p.by[r] = by;
  p.referenceOf[static_cast<size_t>(t)] = static_cast<int>(r);
}

}  // namespace

MatchKey KeyOf(const ServiceFacts& f) {
  MatchKey k;
  k.delivery = f.delivery;
  k.type = f.type;
  k.longitude = f.longitude;
  k.frequency = f.frequency;
  k.polarity = f.polarity;
  k.serviceId = f.serviceId;
  k.name = FoldName(f.name);
  return k;
}

Pairing EmptyPairing(size_t references, size_t targets) {
  Pairing p;
  p.targetOf.assign(references, -1);
  p.by.assign(references, MatchedBy::None);
  p.referenceOf.assign(targets, -1);
  return p;
}

// Same bucket and frequencies at most 1000 kHz apart, for example 11778000 and 11778900 kHz.
bool SameIdentity(const MatchKey& a, const MatchKey& b) {
  return HasIdentity(a) && HasIdentity(b) && IdentityBucket(a) == IdentityBucket(b) &&
         std::llabs(a.frequency - b.frequency) <= kFrequencyToleranceKHz;
}

void PairServices(const std::vector<MatchKey>& reference, const std::vector<MatchKey>& target, Pairing& p) {
  PairServices(
      reference.size(), [&reference](size_t r) { return reference[r]; }, target, p);
}

void PairServices(size_t referenceCount, const std::function<MatchKey(size_t)>& referenceKey,
                  const std::vector<MatchKey>& target, Pairing& p) {
  // Identity: the nearest frequency within the tolerance wins, the earlier target on a tie.
  std::unordered_map<uint64_t, std::vector<int>> byIdentity;
  // Targets are indexed in ascending order, so the strict comparison below keeps the earlier
  // target on an equal distance.
  for (size_t t = 0; t < target.size(); ++t)
    if (p.referenceOf[t] < 0 && HasIdentity(target[t]))
      byIdentity[IdentityBucket(target[t])].push_back(static_cast<int>(t));
  // The loop stops early when no target has an identity.
  for (size_t r = 0; r < referenceCount && !byIdentity.empty(); ++r) {
    if (p.targetOf[r] >= 0) continue;
    const MatchKey key = referenceKey(r);
    if (!HasIdentity(key)) continue;
    const auto it = byIdentity.find(IdentityBucket(key));
    if (it == byIdentity.end()) continue;
    int best = -1;
    // Starts just past the tolerance, so only targets within 1000 kHz can win. For a reference at
    // 11778000, targets at 11777500 and 11778500 both lie 500 away, and the earlier one is taken.
    int64_t bestDistance = kFrequencyToleranceKHz + 1;
    for (int t : it->second) {
      // A target can already be taken by an earlier reference in this same bucket.
      if (p.referenceOf[static_cast<size_t>(t)] >= 0) continue;
      const int64_t d = std::llabs(target[static_cast<size_t>(t)].frequency - key.frequency);
      if (d < bestDistance) {
        best = t;
        bestDistance = d;
      }
    }
    if (best >= 0) Pair(p, r, best, MatchedBy::Id);
  }

  // Names: the first free target of the same name (and kind, where the reference knows it).
  std::unordered_map<std::string, std::vector<int>> withKind, nameOnly;
  // Only targets left free by the identity pass and with a name are indexed. Each goes into both
  // maps, so a reference with or without kind can reach it.
  for (size_t t = 0; t < target.size(); ++t) {
    if (p.referenceOf[t] >= 0 || target[t].name.empty()) continue;
    withKind[NameBucket(target[t], true)].push_back(static_cast<int>(t));
    nameOnly[NameBucket(target[t], false)].push_back(static_cast<int>(t));
  }
  std::unordered_map<std::string, size_t> nextWithKind, nextNameOnly;
  for (size_t r = 0; r < referenceCount && !nameOnly.empty(); ++r) {
    if (p.targetOf[r] >= 0) continue;
    const MatchKey key = referenceKey(r);
    if (key.name.empty()) continue;
    // A reference that knows delivery and type must match both. One that does not, like a plain
    // list of names, matches any kind with the same name.
    const bool kind = key.delivery > 0 && key.type >= 0;
    auto& buckets = kind ? withKind : nameOnly;
    auto& next = kind ? nextWithKind : nextNameOnly;
    const std::string bucket = NameBucket(key, kind);
    const auto it = buckets.find(bucket);
    if (it == buckets.end()) continue;
    // A per-bucket cursor that only moves forward, since entries behind it are taken. A target
    // taken through the other map is caught by the free check in the while loop.
    size_t& i = next[bucket];
    while (i < it->second.size() && p.referenceOf[static_cast<size_t>(it->second[i])] >= 0) ++i;
    if (i < it->second.size()) Pair(p, r, it->second[i], MatchedBy::Name);
  }
}

}  // namespace lists
