// An index of a loaded lexicon for neighbour counts. Every distinct spelling gets an id in the
// order of its first line, and is filed under each of its "one letter blanked" keys, so the
// neighbours of an item are found with one probe per letter instead of a pass over the lexicon.
// Keys are compared in full: two spellings share a group only when they really are equal but for
// the blanked letter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NeighbourIndex {
 public:
  // The spellings must outlive the index and stay unchanged while it is in use.
  void build(const std::vector<std::string>& spellings);
  void clear();

  // Id of a spelling, or -1 when the lexicon does not hold it.
  int idOf(std::string_view spelling) const;

  // Ids of the distinct spellings that differ from key in exactly one position, in the order of
  // their first line in the lexicon. key itself is never among them.
  void findNeighbours(std::string_view key, std::vector<int>& ids) const;

  std::string_view spelling(int id) const { return spellingOf(id); }
  int firstLine(int id) const { return firstLines_[id]; }
  // The lines on which a spelling stands, in file order.
  const int* linesBegin(int id) const { return lines_.data() + lineStarts_[id]; }
  const int* linesEnd(int id) const { return lines_.data() + lineStarts_[id + 1]; }

  int distinctCount() const { return static_cast<int>(firstLines_.size()); }
  size_t memoryBytes() const;

 private:
  struct Group {
    std::uint32_t hash;
    std::uint32_t representative;  // a spelling id filed under this key
    std::uint32_t position;        // the blanked letter
    std::uint32_t begin;           // first member in members_
  };

  std::string_view spellingOf(int id) const { return (*spellings_)[firstLines_[id]]; }
  static std::uint32_t hashKey(std::string_view text, size_t blanked);
  static std::uint32_t hashWhole(std::string_view text);
  bool sameKey(const Group& group, std::string_view text, size_t blanked) const;
  std::uint32_t findGroup(std::string_view text, size_t blanked, std::uint32_t hash) const;
  std::uint32_t findId(std::string_view text, std::uint32_t hash) const;

  const std::vector<std::string>* spellings_ = nullptr;
  std::vector<int> firstLines_;            // id -> first line
  std::vector<int> lines_;                 // every line, grouped by id
  std::vector<std::uint32_t> lineStarts_;  // id -> first element in lines_, one extra at the end
  std::vector<std::uint32_t> idSlots_;     // open addressing over ids, ~0u for empty
  std::vector<std::uint32_t> idHashes_;    // whole-text hash per id
  std::vector<Group> groups_;  // one extra at the end, whose begin closes the last group
  std::vector<std::uint32_t> groupSlots_;  // open addressing over groups, ~0u for empty
  std::vector<std::uint32_t> members_;     // ids per group, ascending
};
