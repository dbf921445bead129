#pragma once
// The word processor's spelling checker, driven through its automation
// object "Word.Application" as the spell checks need it: the application
// started invisible and minimized, one scratch document added, each word put
// into that document and its spelling errors read, suggestions asked of the
// application; at the end the scratch document closed as saved and the
// application asked to quit. A word processor that cannot be started, or a
// scratch document that cannot be added, checks nothing: every word then
// has no errors.
//
// The checker judges a word the same way each time, so a session keeps the
// errors of every word it has checked and asks about a repeated word only
// once: a long document repeats most of its words.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "proofing/AutomationObject.h"

namespace proofing {

class WordSpeller {
  public:
    // Starts the application and adds the scratch document.
    WordSpeller();
    // Closes the scratch document and asks the application to quit.
    ~WordSpeller();
    WordSpeller(const WordSpeller&) = delete;
    WordSpeller& operator=(const WordSpeller&) = delete;

    bool Started() const { return static_cast<bool>(application_); }
    bool HasDocument() const { return static_cast<bool>(document_); }

    // The texts of the word processor's spelling errors in `word`, in its
    // order; empty when it finds none.
    std::vector<std::string> SpellingErrors(const std::string& word);
    // The application's suggestions for `word`, in its order.
    std::vector<std::string> Suggestions(const std::string& word);

  private:
    std::vector<std::string> AskSpellingErrors(const std::string& word);

    AutomationObject application_;
    AutomationObject document_;
    std::map<std::string, std::vector<std::string>> checked_;
};

}  // namespace proofing
