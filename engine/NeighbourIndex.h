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
    std::uint32_t representative;  // a spelling id filed under this key
    std::uint32_t position;        // the blanked letter
    std::uint32_t begin;           // first member in members_
  };

  std::string_view spellingOf(int id) const { return (*spellings_)[firstLines_[id]]; }
  // The hash of a text with one letter blanked (blanked == size: none). The hashes of all the
  // blanked keys of one text come from one pass over it.
  static std::uint64_t keySum(std::string_view text, size_t blanked);
  static std::uint32_t hashKey(std::string_view text, size_t blanked);
  static void hashAllKeys(std::string_view text, std::vector<std::uint32_t>& hashes);
  static std::uint32_t hashWhole(std::string_view text);
  bool sameKey(const Group& group, std::string_view text, size_t blanked) const;
  std::uint32_t findGroup(std::string_view text, size_t blanked, std::uint32_t hash) const;
  std::uint32_t findId(std::string_view text, std::uint32_t hash) const;
  void addMembers(std::uint32_t group, char letter, std::vector<int>& ids) const;

  const std::vector<std::string>* spellings_ = nullptr;
  std::vector<int> firstLines_;            // id -> first line
  std::vector<int> lines_;                 // every line, grouped by id
  std::vector<std::uint32_t> lineStarts_;  // id -> first element in lines_, one extra at the end
  // Open addressing with the hash beside the number (hash << 32 | number + 1), 0 for empty, so
  // that a probe reads one array until the hashes agree.
  std::vector<std::uint64_t> idSlots_;
  std::vector<Group> groups_;  // one extra at the end, whose begin closes the last group
  std::vector<std::uint64_t> groupSlots_;
  std::vector<std::uint32_t> keyStarts_;  // id -> its first key in keyGroups_, one extra
  std::vector<std::uint32_t> keyGroups_;  // the group of each blanked key of each id, in order
  std::vector<std::uint32_t> members_;    // ids per group, ascending
  std::vector<char> memberLetters_;       // each member's letter at the group's blanked place
  mutable std::vector<std::uint32_t> hashes_;
};
