#pragma once
// Runs the markup cleaner on one file, as its command line would, with the
// process's option set and this runner's four tag lists, and captures what
// it writes: the cleaned document into the output buffer (line feeds
// widened to CR LF) and the report line by line (TidyResults). When the
// cleaner finds errors it writes no document, so the output stays empty.
//
// The sinks are process-wide like the results; a run leaves the cleaner's
// declarations behind with its document, so every run starts from the
// option set and the lists alone.
#include <cstdio>
#include <string>
#include <string_view>

#include "source/TidyOptions.h"
#include "source/TidyResults.h"

class TidyRunner {
  public:
    TidyRunner() = default;
    virtual ~TidyRunner() = default;
    TidyRunner(const TidyRunner&) = delete;
    TidyRunner& operator=(const TidyRunner&) = delete;

    // Kinds 0 empty, 1 inline, 2 block-level, 3 pre; another kind reads as
    // the empty-tags list and is ignored when set.
    const std::string& TagList(int kind) const;
    void SetTagList(int kind, std::string_view list);
    // Never applied: the editor's runners leave the error file alone.
    const std::string& errorFile() const { return errorFile_; }
    void set_errorFile(std::string_view name) { errorFile_ = name; }

    static TidyResults& Results() { return TidyResults::Process(); }
    void ClearResults();

    // Cleans inputPath; the document goes to outputPath when one is given,
    // else into the output buffer. Report text goes to MessageSink, the
    // counts add up in Results(). Throws what capturing throws (out of
    // memory), after the cleaner's document is released.
    virtual void Run(const char* inputPath, const char* outputPath);

    // The cleaner's three sinks.
    static void MessageSink(FILE* stream, std::string_view text);
    static int CharacterSink(int c, FILE* stream);
    // Names of tags the cleaner defines while reading a configuration file,
    // by kind, joined by ", " into texts that nothing reads; the editor has
    // it read none.
    static void TagNameSink(int kind, std::string_view name);
    static const std::string& DefinedTags(int kind);

  private:
    std::string tagLists_[kTidyTagKinds];
    std::string errorFile_;
};
