#include "engine/NeighbourIndex.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kNone = ~0u;
// The base of the letter sum: 2^64 divided by the golden ratio, rounded down, which is odd. A
// power of an odd number is odd, and multiplying by an odd number loses nothing modulo 2^64, so at
// one place different letters always give different terms; the golden ratio's bits have no short
// period, so the powers of the places do not repeat each other's patterns.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

// A power of two with room for count entries at a load of at most two thirds.
size_t tableSizeFor(size_t count) {
  // At least a third of the slots stay empty, which is what ends an unsuccessful probe. 10 entries
  // fit in 16 slots (32 >= 30), 11 need 32.
  size_t size = 16;
  while (size * 2 < count * 3) size <<= 1;
  return size;
}

// The sum alone leaves its low bits, which pick the slot, to the letters' low bits; and it is the
// same for "ab" with b blanked and for "a" whole. The finish therefore puts the length in the top
// byte, multiplies the blanked place by a large odd constant (a 64-bit prime of the xxHash
// family), and mixes every bit into every other with the 64-bit finaliser of MurmurHash3 (its two
// published multipliers and shifts of 33). The 32 bits kept are stored beside each number, so a
// probe compares spellings only when the hashes agree.
std::uint32_t finish(std::uint64_t sum, size_t size, size_t blanked) {
  // Only the low eight bits of size survive the shift; lengths that agree in them are told apart
  // by the full comparison.
  std::uint64_t h = sum ^ (static_cast<std::uint64_t>(size) << 56) ^
                    (static_cast<std::uint64_t>(blanked) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return static_cast<std::uint32_t>(h);
}

// A letter's share of the sum: the byte plus one, so that no letter, not even '\0', adds nothing.
std::uint64_t term(char c, std::uint64_t power) {
  return (static_cast<unsigned char>(c) + 1ull) * power;
}

std::uint64_t slotOf(std::uint32_t hash, std::uint32_t number) {
  return static_cast<std::uint64_t>(hash) << 32 | (number + 1ull);
}

// Neither looks for duplicates nor grows the table: callers search first, and build sizes the
// table for the largest possible count.
void insert(std::vector<std::uint64_t>& slots, std::uint32_t hash, std::uint32_t number) {
  const size_t mask = slots.size() - 1;
  size_t slot = hash & mask;
  while (slots[slot] != 0) slot = (slot + 1) & mask;
  slots[slot] = slotOf(hash, number);
}

}  // namespace

// A sum over the letters, each weighted by a power of its place (modulo 2^64), so that blanking a
// letter takes its term away: the hashes of all the keys of one spelling come from one sum.
std::uint64_t NeighbourIndex::keySum(std::string_view text, size_t blanked) {
  std::uint64_t sum = 0, power = kBase;
  for (size_t i = 0; i < text.size(); ++i, power *= kBase)
    if (i != blanked) sum += term(text[i], power);
  return sum;
}

std::uint32_t NeighbourIndex::hashKey(std::string_view text, size_t blanked) {
  return finish(keySum(text, blanked), text.size(), blanked);
}

void NeighbourIndex::hashAllKeys(std::string_view text, std::vector<std::uint32_t>& hashes) {
  hashes.resize(text.size());
  // Passing the size as the blanked place leaves no letter out. Unsigned arithmetic wraps, so
  // subtracting one term gives exactly the sum keySum would give with that letter skipped.
  const std::uint64_t whole = keySum(text, text.size());
  std::uint64_t power = kBase;
  for (size_t p = 0; p < text.size(); ++p, power *= kBase)
    hashes[p] = finish(whole - term(text[p], power), text.size(), p);
}

std::uint32_t NeighbourIndex::hashWhole(std::string_view text) {
  return hashKey(text, text.size());
}

// blanked must lie inside the text, since the second comparison starts at blanked + 1. For "cat"
// and "cot" with place 1 blanked it compares "c" with "c" and "t" with "t".
bool NeighbourIndex::sameKey(const Group& group, std::string_view text, size_t blanked) const {
  if (group.position != blanked) return false;
  std::string_view other = spellingOf(static_cast<int>(group.representative));
  if (other.size() != text.size()) return false;
  return other.compare(0, blanked, text, 0, blanked) == 0 &&
         other.compare(blanked + 1, std::string_view::npos, text, blanked + 1,
                       std::string_view::npos) == 0;
}

std::uint32_t NeighbourIndex::findGroup(std::string_view text, size_t blanked,
                                        std::uint32_t hash) const {
  if (groupSlots_.empty()) return kNone;
  const size_t mask = groupSlots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t entry = groupSlots_[slot];
    if (entry == 0) return kNone;
    // The upper half holds the full hash, so most strangers in a probe run are passed over without
    // touching their text.
    if (static_cast<std::uint32_t>(entry >> 32) != hash) continue;
    const std::uint32_t g = static_cast<std::uint32_t>(entry) - 1;
    if (sameKey(groups_[g], text, blanked)) return g;
  }
}

std::uint32_t NeighbourIndex::findId(std::string_view text, std::uint32_t hash) const {
  if (idSlots_.empty()) return kNone;
  const size_t mask = idSlots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t entry = idSlots_[slot];
    if (entry == 0) return kNone;
    if (static_cast<std::uint32_t>(entry >> 32) != hash) continue;
    const std::uint32_t id = static_cast<std::uint32_t>(entry) - 1;
    if (spellingOf(static_cast<int>(id)) == text) return id;
  }
}

void NeighbourIndex::clear() {
  spellings_ = nullptr;
  firstLines_.clear();
  lines_.clear();
  lineStarts_.clear();
  idSlots_.clear();
  groups_.clear();
  groupSlots_.clear();
  keyStarts_.clear();
  keyGroups_.clear();
  members_.clear();
  memberLetters_.clear();
  hashes_.clear();
}

void NeighbourIndex::build(const std::vector<std::string>& spellings) {
  clear();
  // Set before the first findId, which reads texts through this pointer.
  spellings_ = &spellings;

  // Distinct spellings, numbered by their first line.
  std::vector<std::uint32_t> lineIds(spellings.size());
  // Sized by lines, an upper bound on distinct spellings, so the table never needs rehashing.
  idSlots_.assign(tableSizeFor(spellings.size()), 0);
  for (size_t line = 0; line < spellings.size(); ++line) {
    const std::uint32_t hash = hashWhole(spellings[line]);
    std::uint32_t id = findId(spellings[line], hash);
    if (id == kNone) {
      id = static_cast<std::uint32_t>(firstLines_.size());
      firstLines_.push_back(static_cast<int>(line));
      insert(idSlots_, hash, id);
    }
    lineIds[line] = id;
  }

  const size_t distinct = firstLines_.size();
  // Counting sort: counts go one place up, then running sums turn them into starts. Lines cat,
  // dog, cat have ids 0, 1, 0, giving starts 0, 2, 3 and lines_ 0, 2, 1.
  lineStarts_.assign(distinct + 1, 0);
  for (std::uint32_t id : lineIds) ++lineStarts_[id + 1];
  for (size_t id = 0; id < distinct; ++id) lineStarts_[id + 1] += lineStarts_[id];
  lines_.resize(spellings.size());
  // A copy serves as the write cursors, so lineStarts_ keeps the starts.
  std::vector<std::uint32_t> fill(lineStarts_.begin(), lineStarts_.end() - 1);
  for (size_t line = 0; line < spellings.size(); ++line)
    lines_[fill[lineIds[line]]++] = static_cast<int>(line);

  // One group per blanked key, in the order the keys first appear.
  keyStarts_.assign(distinct + 1, 0);
  for (size_t id = 0; id < distinct; ++id)
    keyStarts_[id + 1] =
        keyStarts_[id] + static_cast<std::uint32_t>(spellingOf(static_cast<int>(id)).size());
  const size_t keyCount = keyStarts_[distinct];
  groupSlots_.assign(tableSizeFor(keyCount), 0);
  groups_.reserve(keyCount + 1);
  keyGroups_.resize(keyCount);
  for (size_t id = 0; id < distinct; ++id) {
    std::string_view text = spellingOf(static_cast<int>(id));
    hashAllKeys(text, hashes_);
    for (size_t p = 0; p < text.size(); ++p) {
      std::uint32_t g = findGroup(text, p, hashes_[p]);
      if (g == kNone) {
        g = static_cast<std::uint32_t>(groups_.size());
        // The first spelling with this key stands for the group in sameKey; begin is filled in
        // once all group sizes are known.
        groups_.push_back({static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(p), 0});
        insert(groupSlots_, hashes_[p], g);
      }
      keyGroups_[keyStarts_[id] + p] = g;
    }
  }

  // Members grouped by key; added in id order, so each group comes out sorted.
  std::vector<std::uint32_t> sizes(groups_.size() + 1, 0);
  for (std::uint32_t g : keyGroups_) ++sizes[g + 1];
  for (size_t g = 0; g < groups_.size(); ++g) sizes[g + 1] += sizes[g];
  for (size_t g = 0; g < groups_.size(); ++g) groups_[g].begin = sizes[g];
  // Added after the loops that run to groups_.size(); its begin equals keyCount, so addMembers can
  // read group + 1 even for the last group.
  groups_.push_back({0, 0, sizes[groups_.size()]});
  groups_.shrink_to_fit();
  members_.resize(keyCount);
  memberLetters_.resize(keyCount);
  std::vector<std::uint32_t> next(sizes.begin(), sizes.end() - 1);
  for (size_t id = 0; id < distinct; ++id) {
    std::string_view text = spellingOf(static_cast<int>(id));
    for (size_t p = 0; p < text.size(); ++p) {
      const std::uint32_t at = next[keyGroups_[keyStarts_[id] + p]]++;
      members_[at] = static_cast<std::uint32_t>(id);
      memberLetters_[at] = text[p];
    }
  }
}

int NeighbourIndex::idOf(std::string_view spelling) const {
  const std::uint32_t id = findId(spelling, hashWhole(spelling));
  return id == kNone ? -1 : static_cast<int>(id);
}

void NeighbourIndex::addMembers(std::uint32_t group, char letter, std::vector<int>& ids) const {
  // The one member that also agrees at the blanked letter is the key itself.
  for (std::uint32_t m = groups_[group].begin; m < groups_[group + 1].begin; ++m)
    if (memberLetters_[m] != letter) ids.push_back(static_cast<int>(members_[m]));
}

// Overwrites the shared hashes_, so calls on one index must not overlap in time.
void NeighbourIndex::findNeighbours(std::string_view key, std::vector<int>& ids) const {
  ids.clear();
  // Also keeps the masks below from being formed with a table size of 0; build fills both slot
  // tables together.
  if (key.empty() || groupSlots_.empty()) return;
  // All probes are started at once, so that their waits on memory overlap.
  hashAllKeys(key, hashes_);
  const std::uint32_t wholeHash = hashWhole(key);
  __builtin_prefetch(&idSlots_[wholeHash & (idSlots_.size() - 1)]);
  for (std::uint32_t hash : hashes_)
    __builtin_prefetch(&groupSlots_[hash & (groupSlots_.size() - 1)]);

  const std::uint32_t id = findId(key, wholeHash);
  // A neighbour differs at one place only, so it shares just the group blanked there and is added
  // once. For "cat", "cot" comes from place 1 and "bat" from place 0.
  for (size_t p = 0; p < key.size(); ++p) {
    // A spelling of the lexicon knows its groups.
    const std::uint32_t g =
        id != kNone ? keyGroups_[keyStarts_[id] + p] : findGroup(key, p, hashes_[p]);
    if (g != kNone) addMembers(g, key[p], ids);
  }
  // Groups are sorted within themselves but not across places; ascending ids restore the order of
  // first lines.
  std::sort(ids.begin(), ids.end());
}

// Counts reserved capacity rather than elements in use, and leaves out the spellings, which the
// index does not own.
size_t NeighbourIndex::memoryBytes() const {
  return firstLines_.capacity() * sizeof(int) + lines_.capacity() * sizeof(int) +
         lineStarts_.capacity() * 4 + idSlots_.capacity() * 8 + groups_.capacity() * sizeof(Group) +
         groupSlots_.capacity() * 8 + keyStarts_.capacity() * 4 + keyGroups_.capacity() * 4 +
         members_.capacity() * 4 + memberLetters_.capacity() + hashes_.capacity() * 4;
}
