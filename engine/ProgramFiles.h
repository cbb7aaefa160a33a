// The files the program keeps in its own folder: each language's lexicon, bigram and positional
// tables, the settings file and the manual, and the program itself. A list or a log written to
// one of them would destroy it, or, where the file is not made yet, later be read as it.
#pragma once

#include <string>

// True when writing path would write one of them. folder is the program's folder with its
// trailing "/" (empty: the current folder, from which the data are then read). Told by the file
// that path reaches, however it is written; a name that reaches no file yet counts when it lands
// on one of their names in that folder.
bool isProgramFile(const std::string& folder, const std::string& path);
