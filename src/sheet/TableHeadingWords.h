#pragma once

#include <initializer_list>
#include <span>

// The words of cable-list headings, by the record columns they name (see
// TableHeadings). Each entry's words are written as lists have them; they are
// folded before they are looked up.
namespace TableHeadingWords {

struct Entry {
    // The record columns the words name, in the order they are claimed.
    std::initializer_list<int> columns;
    std::initializer_list<const char16_t*> words;
    // The words name columns of different meanings: the first free one is a guess.
    bool ambiguous = false;
};

std::span<const Entry> entries();

} // namespace TableHeadingWords
