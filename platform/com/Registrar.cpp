/*
 * Parses registry scripts and applies them to the registry, or takes their entries out again.
 * Parser turns the text into a tree of roots, keys and values, and Writer walks that tree with
 * registry calls. Run joins the two: the whole script is parsed before the registry is touched,
 * the changes are made under one transaction, and log lines reach the caller after the commit.
 * Parsing and writing report through the same RgsError, which carries the script line where there
 * is one.
 */
#include "platform/com/Registrar.h"

#include <cctype>
#include <cstdlib>

#include "platform/base/Paths.h"

namespace com {

std::string RgsError::ToString() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

namespace {

// The text is filled for Word and Quoted and stays empty for the other kinds. A default token is
// End, which Next relies on when the input runs out.
struct Token {
    enum Kind { Word, Quoted, Open, Close, Equals, End } kind = End;
    std::string text;
    int line = 0;
};

// The casts to unsigned char are needed because tolower is undefined for negative char values,
// which bytes above 0x7F can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A recursive-descent parser with one token of lookahead. Script, Keys, Name and Value expect
// their first token in tok_ and, on success, leave the token after their construct there. A false
// return means that Fail has recorded the error, so callers just pass it on.
class Parser {
  public:
    Parser(std::string_view text, const RgsReplacements& repl, RgsError* error)
        : text_(text), repl_(repl), error_(error) {}

    bool Script(std::vector<RgsRoot>* roots) {
        // Left in place, the mark would become part of the first word and no root key would match.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a UTF-8 byte-order mark
        if (!Next()) return false;
        while (tok_.kind != Token::End) {
            RgsRoot root;
            if (tok_.kind != Token::Word) return Fail(tok_.line, "expected a root key");
            if (EqualsNoCase(tok_.text, "HKCR") || EqualsNoCase(tok_.text, "HKEY_CLASSES_ROOT"))
                root.hive = HKEY_CLASSES_ROOT;
            else if (EqualsNoCase(tok_.text, "HKCU") ||
                     EqualsNoCase(tok_.text, "HKEY_CURRENT_USER"))
                root.hive = HKEY_CURRENT_USER;
            else
                return Fail(tok_.line, "unsupported root key '" + tok_.text + "'");
            if (!Next()) return false;
            if (tok_.kind != Token::Open) return Fail(tok_.line, "expected '{' after the root key");
            // Directly under a root inKey is false, so the word val is an ordinary key name there
            // and the null values pointer is not used. Keys consumes the closing brace.
            if (!Next() || !Keys(&root.keys, false, 1)) return false;
            roots->push_back(std::move(root));
        }
        return true;
    }

  private:
    // Bounds the recursion of Keys, so that a deeply nested script fails with a message instead of
    // exhausting the stack. Keys directly under a root are at depth 1.
    static constexpr int kMaxDepth = 64;

    // Returns false in every case, so callers can report and leave in one statement.
    bool Fail(int line, std::string message) {
        if (error_) *error_ = {line, std::move(message)};
        return false;
    }

    // Reads the token after the current one into tok_.
    bool Next() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') ++line_;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v')
                ++pos_;
            else
                break;
        }
        tok_ = Token{};
        // Taken after the blanks but before the token, so a quoted string that spans lines is
        // reported at the line where it opens.
        tok_.line = line_;
        // The end of input is a token of its own, not a failure; the grammar methods decide
        // whether it may come here.
        if (pos_ >= text_.size()) return true;
        char c = text_[pos_];
        if (c == '\'') {
            ++pos_;
            std::string raw;
            for (;;) {
                if (pos_ >= text_.size()) return Fail(tok_.line, "unterminated quoted string");
                char d = text_[pos_++];
                if (d == '\n') ++line_;
                if (d == '\'') {
                    // A doubled quote stands for one quote inside the string: 'it''s' reads as
                    // it's.
                    if (pos_ < text_.size() && text_[pos_] == '\'') {
                        raw.push_back('\'');
                        ++pos_;
                        continue;
                    }
                    break;
                }
                raw.push_back(d);
            }
            tok_.kind = Token::Quoted;
            // Parameters are replaced after the token has been cut out, so quotes, blanks or
            // braces in a replacement, such as a path with spaces, cannot change how the script is
            // split.
            return Substitute(raw, &tok_.text);
        }
        if (c == '=') {
            ++pos_;
            tok_.kind = Token::Equals;
            return true;
        }
        if (c == '}') {
            ++pos_;
            tok_.kind = Token::Close;
            return true;
        }
        // Blanks, quotes, '=' and '}' have been dealt with above, so the word has at least one
        // character and pos_ moves on.
        size_t start = pos_;
        while (pos_ < text_.size()) {
            char d = text_[pos_];
            if (d == ' ' || d == '\t' || d == '\r' || d == '\n' || d == '\f' || d == '\v' ||
                d == '\'' || d == '=')
                break;
            // A closing brace ends a word unless the word is a braced name.
            if (d == '}' && text_[start] != '{') break;
            ++pos_;
            // Ends a braced name right after its closing brace. In {abc}} the first } belongs to
            // the name and the second closes the block.
            if (d == '}') break;
        }
        std::string word(text_.substr(start, pos_ - start));
        // A brace opens a block when it stands alone, so it must be followed by a blank, a quote,
        // '=' or the end of input. Written as {abc} it is part of a name.
        if (word == "{") {
            tok_.kind = Token::Open;
            return true;
        }
        tok_.kind = Token::Word;
        return Substitute(word, &tok_.text);
    }

    // Replaces %NAME% by its entry in repl_ and %% by a single percent sign. Inserted text is not
    // scanned again: if A maps to %B%, then %A% yields the literal %B%.
    bool Substitute(const std::string& raw, std::string* out) {
        out->clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '%') {
                out->push_back(raw[i]);
                continue;
            }
            size_t end = raw.find('%', i + 1);
            if (end == std::string::npos) return Fail(tok_.line, "unmatched '%'");
            std::string name = raw.substr(i + 1, end - i - 1);
            if (name.empty()) {
                out->push_back('%');
            } else {
                auto it = repl_.find(name);
                if (it == repl_.end())
                    return Fail(tok_.line, "unknown replaceable parameter %" + name + "%");
                out->append(it->second);
            }
            // On the closing '%'; the loop's increment steps past it.
            i = end;
        }
        // Names are passed to the registry calls as C strings, which a NUL would cut short.
        if (out->find('\0') != std::string::npos) return Fail(tok_.line, "NUL character");
        return true;
    }

    bool Name(std::string* name) {
        if (tok_.kind != Token::Word && tok_.kind != Token::Quoted)
            return Fail(tok_.line, "expected a key name");
        // Happens for '' and for a word made up of a parameter whose replacement is empty.
        if (tok_.text.empty()) return Fail(tok_.line, "empty key name");
        // One RgsKey stands for one level of the tree; deeper levels are written as nested blocks.
        if (tok_.text.find('\\') != std::string::npos)
            return Fail(tok_.line, "a key name cannot hold '\\'");
        *name = tok_.text;
        return Next();
    }

    // Reads a type letter and the text that follows it. The line of the type is kept in v so that
    // a later registry failure can point to it.
    bool Value(RgsValue* v) {
        if (tok_.kind != Token::Word) return Fail(tok_.line, "expected a value type (s, d or b)");
        // Copied because the next token overwrites tok_.
        std::string type = tok_.text;
        v->line = tok_.line;
        if (!Next()) return false;
        if (tok_.kind != Token::Quoted && tok_.kind != Token::Word)
            return Fail(tok_.line, "expected the value after its type");
        // A reference into tok_, so it must not be used after the Next at the end.
        const std::string& text = tok_.text;
        if (EqualsNoCase(type, "s")) {
            v->type = REG_SZ;
            v->text = text;
        } else if (EqualsNoCase(type, "d")) {
            v->type = REG_DWORD;
            char* end = nullptr;
            // The base is chosen here rather than by strtoull, which would read a leading zero as
            // octal: 0x10 is 16 and 010 is 10. A bare 0x counts as decimal and fails below at the
            // x.
            bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
            // strtoull would skip leading blanks and accept a sign, turning -1 into a huge number.
            if (text.empty() || text[0] == '-' || text[0] == '+' ||
                std::isspace(static_cast<unsigned char>(text[0])))
                return Fail(tok_.line, "bad number '" + text + "'");
            unsigned long long n = std::strtoull(text.c_str(), &end, hex ? 16 : 10);
            // Catches trailing characters and values beyond 32 bits: 4294967295 passes, 4294967296
            // does not. On overflow strtoull returns its maximum, which fails here too.
            if (*end || n > 0xFFFFFFFFull) return Fail(tok_.line, "bad number '" + text + "'");
            v->number = static_cast<DWORD>(n);
        } else if (EqualsNoCase(type, "b")) {
            v->type = REG_BINARY;
            // Two digits make one byte, so 0aFF gives 10 and 255. An empty text gives a value with
            // no bytes.
            if (text.size() % 2) return Fail(tok_.line, "odd number of hex digits");
            for (size_t i = 0; i < text.size(); i += 2) {
                auto hexv = [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                           : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                           : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                       : -1;
                };
                int hi = hexv(text[i]), lo = hexv(text[i + 1]);
                if (hi < 0 || lo < 0) return Fail(tok_.line, "bad hex digits '" + text + "'");
                v->bytes.push_back(static_cast<BYTE>(hi * 16 + lo));
            }
        } else {
            // Uses the saved line, since tok_ has moved on to the value, which may be on a later
            // line.
            return Fail(v->line, "unsupported value type '" + type + "'");
        }
        return Next();
    }

    // Reads keys (and, inside a key, `val` lines) up to the closing brace.
    bool Keys(std::vector<RgsKey>* keys, bool inKey, int depth,
              std::vector<std::pair<std::string, RgsValue>>* values = nullptr) {
        if (depth > kMaxDepth) return Fail(tok_.line, "keys nested too deeply");
        for (;;) {
            if (tok_.kind == Token::Close) return Next();
            if (tok_.kind == Token::End) return Fail(tok_.line, "missing '}'");
            // An unquoted val starts a named value; a subkey of that name has to be written in
            // quotes.
            if (inKey && tok_.kind == Token::Word && EqualsNoCase(tok_.text, "val")) {
                if (!Next()) return false;
                std::string name;
                if (tok_.kind != Token::Word && tok_.kind != Token::Quoted)
                    return Fail(tok_.line, "expected a value name");
                // Name is not used here, because a value name may hold a backslash.
                name = tok_.text;
                if (!Next()) return false;
                if (tok_.kind != Token::Equals) return Fail(tok_.line, "expected '='");
                if (!Next()) return false;
                RgsValue v;
                if (!Value(&v)) return false;
                // Script order and duplicates are kept. Writer sets the values in turn, so the
                // last of two with the same name wins.
                values->emplace_back(std::move(name), std::move(v));
                continue;
            }
            RgsKey key;
            key.line = tok_.line;
            if (tok_.kind == Token::Word) {
                // These words act as flags when unquoted, and the key name must follow. A key that
                // is itself called Delete is written 'Delete'.
                if (EqualsNoCase(tok_.text, "NoRemove"))
                    key.flag = RgsKey::Flag::NoRemove;
                else if (EqualsNoCase(tok_.text, "ForceRemove"))
                    key.flag = RgsKey::Flag::ForceRemove;
                else if (EqualsNoCase(tok_.text, "Delete"))
                    key.flag = RgsKey::Flag::Delete;
                if (key.flag != RgsKey::Flag::Plain && !Next()) return false;
            }
            if (!Name(&key.name)) return false;
            // A value directly after the key name becomes the key's default value.
            if (tok_.kind == Token::Equals) {
                if (!Next()) return false;
                RgsValue v;
                if (!Value(&v)) return false;
                key.value = std::move(v);
            }
            if (tok_.kind == Token::Open) {
                // The values pointer goes along with inKey set to true, since a val line writes
                // through it.
                if (!Next() || !Keys(&key.keys, true, depth + 1, &key.values)) return false;
            }
            keys->push_back(std::move(key));
        }
    }

    // The script text and the replacements are not copied, so both must outlive the parser.
    std::string_view text_;
    const RgsReplacements& repl_;
    RgsError* error_;
    size_t pos_ = 0;
    int line_ = 1;
    Token tok_;
};

// Applies or removes parsed keys; stops at the first registry failure.
class Writer {
  public:
    // With a null error or log the corresponding reports are dropped; neither object is owned.
    Writer(RgsError* error, std::vector<std::string>* log) : error_(error), log_(log) {}

    // Creates a key with its values, then its subkeys. The path serves messages and the log; the
    // parent handle and k.name decide which key is touched.
    LONG Register(HKEY parent, const std::string& path, const RgsKey& k) {
        std::string here = path + "\\" + k.name;
        // Both flags clear out the old tree. Delete ends there, without looking at the block's
        // contents, while ForceRemove goes on to build the key afresh.
        if (k.flag == RgsKey::Flag::Delete || k.flag == RgsKey::Flag::ForceRemove) {
            LONG rc = DeleteTree(parent, k);
            if (rc != ERROR_SUCCESS) return Failed(k.line, rc, "cannot delete " + here);
            if (k.flag == RgsKey::Flag::Delete) return ERROR_SUCCESS;
        }
        HKEY key = nullptr;
        LONG rc = RegCreateKey(parent, k.name.c_str(), &key);
        if (rc != ERROR_SUCCESS) return Failed(k.line, rc, "cannot create " + here);
        Log("key " + here);
        // A null name stands for the key's default value.
        if (k.value) rc = Set(key, here, nullptr, *k.value);
        // Each loop tests rc first, so a failure skips the remaining work but still reaches
        // RegCloseKey.
        for (size_t i = 0; rc == ERROR_SUCCESS && i < k.values.size(); ++i)
            rc = Set(key, here, k.values[i].first.c_str(), k.values[i].second);
        for (size_t i = 0; rc == ERROR_SUCCESS && i < k.keys.size(); ++i)
            rc = Register(key, here, k.keys[i]);
        RegCloseKey(key);
        return rc;
    }

    // Works from the bottom up: subkeys first, then the named values, then the key itself if no
    // subkey is left.
    LONG Unregister(HKEY parent, const std::string& path, const RgsKey& k) {
        std::string here = path + "\\" + k.name;
        if (k.flag == RgsKey::Flag::Delete) return ERROR_SUCCESS;  // done when registering
        // The whole tree goes, including entries that the script does not name, just as when
        // registering.
        if (k.flag == RgsKey::Flag::ForceRemove) {
            LONG rc = DeleteTree(parent, k);
            if (rc != ERROR_SUCCESS) return Failed(k.line, rc, "cannot delete " + here);
            return ERROR_SUCCESS;
        }
        HKEY key = nullptr;
        LONG rc = RegOpenKey(parent, k.name.c_str(), &key);
        // A key that is already gone counts as removed, so unregistering twice succeeds.
        if (rc == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
        if (rc != ERROR_SUCCESS) return Failed(k.line, rc, "cannot open " + here);
        for (size_t i = 0; rc == ERROR_SUCCESS && i < k.keys.size(); ++i)
            rc = Unregister(key, here, k.keys[i]);
        for (size_t i = 0; rc == ERROR_SUCCESS && i < k.values.size(); ++i) {
            LONG d = RegDeleteValue(key, k.values[i].first.c_str());
            if (d == ERROR_SUCCESS) Log("deleted value " + here + " " + k.values[i].first);
            // A value that is not there is no error, for the same reason.
            if (d != ERROR_SUCCESS && d != ERROR_FILE_NOT_FOUND)
                rc = Failed(k.values[i].second.line, d, "cannot delete a value of " + here);
        }
        bool empty = false;
        // NoRemove keys stay even when empty, though their subkeys and named values have been
        // handled above.
        if (rc == ERROR_SUCCESS && k.flag == RgsKey::Flag::Plain) {
            // A key that holds keys the script does not name belongs to
            // someone else as well: it stays.
            std::string sub;
            // Having no entry at index 0 means that no subkeys are left.
            empty = RegEnumKey(key, 0, &sub) == ERROR_NO_MORE_ITEMS;
        }
        // The handle is closed before the key is deleted, which goes through the parent.
        RegCloseKey(key);
        if (rc == ERROR_SUCCESS && empty) {
            rc = RegDeleteTree(parent, k.name.c_str());
            if (rc != ERROR_SUCCESS) return Failed(k.line, rc, "cannot delete " + here);
            Log("deleted key " + here);
        }
        return rc;
    }

  private:
    // A missing key counts as success and is not logged, since on a first registration there is
    // nothing to clear.
    LONG DeleteTree(HKEY parent, const RgsKey& k) {
        LONG rc = RegDeleteTree(parent, k.name.c_str());
        if (rc == ERROR_SUCCESS) Log("deleted key " + k.name);
        return rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
    }

    LONG Set(HKEY key, const std::string& here, const char* name, const RgsValue& v) {
        LONG rc;
        if (v.type == REG_SZ)
            rc = RegSetValue(key, name, REG_SZ, v.text.data(), static_cast<DWORD>(v.text.size()));
        else if (v.type == REG_DWORD)
            rc = RegSetValue(key, name, REG_DWORD, &v.number, sizeof v.number);
        else
            rc = RegSetValue(key, name, REG_BINARY, v.bytes.data(),
                             static_cast<DWORD>(v.bytes.size()));
        if (rc != ERROR_SUCCESS) return Failed(v.line, rc, "cannot set a value of " + here);
        Log("value " + here + " " + (name ? name : "@"));
        return ERROR_SUCCESS;
    }

    // Hands rc back so that callers can report and return in one statement; the registry error
    // code is added to the message.
    LONG Failed(int line, LONG rc, std::string message) {
        if (error_) *error_ = {line, message + " (registry error " + std::to_string(rc) + ")"};
        return rc;
    }
    void Log(std::string line) {
        if (log_) log_->push_back(std::move(line));
    }

    RgsError* error_;
    std::vector<std::string>* log_;
};

HRESULT Run(std::string_view script, const RgsReplacements& replacements, bool registering,
            RgsError* error, std::vector<std::string>* log) {
    RgsError local;
    // Gives the code below a target to write to, so it need not test for null.
    if (!error) error = &local;
    *error = {};
    std::vector<RgsRoot> roots;
    // A syntax error on the last line therefore leaves the registry as it was.
    if (!ParseRgs(script, replacements, &roots, error)) return E_INVALIDARG;
    std::vector<std::string> pending;
    registry::Transaction tx;
    if (tx.status() != ERROR_SUCCESS) {
        *error = {0, "cannot begin a registry transaction (registry error " +
                         std::to_string(tx.status()) + ")"};
        return HRESULT_FROM_WIN32(tx.status());
    }
    // Log lines collect in pending, so a run that fails partway does not report changes that were
    // undone.
    Writer writer(error, log ? &pending : nullptr);
    for (const RgsRoot& root : roots) {
        const char* rootName = root.hive == HKEY_CLASSES_ROOT ? "HKCR" : "HKCU";
        for (const RgsKey& k : root.keys) {
            LONG rc = registering ? writer.Register(root.hive, rootName, k)
                                  : writer.Unregister(root.hive, rootName, k);
            if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);  // rolled back
        }
    }
    LONG rc = tx.Commit();
    if (rc != ERROR_SUCCESS) {
        *error = {0, "cannot commit the registry transaction (registry error " +
                         std::to_string(rc) + ")"};
        return HRESULT_FROM_WIN32(rc);
    }
    // Appended, so one log can gather the lines of several scripts.
    if (log) log->insert(log->end(), pending.begin(), pending.end());
    return S_OK;
}

}  // namespace

bool ParseRgs(std::string_view script, const RgsReplacements& replacements,
              std::vector<RgsRoot>* roots, RgsError* error) {
    // Cleared here and again on failure, so the caller does not see old roots or a half-built
    // tree.
    roots->clear();
    RgsError local;
    Parser parser(script, replacements, error ? error : &local);
    if (parser.Script(roots)) return true;
    roots->clear();
    return false;
}

HRESULT RegisterScript(std::string_view script, const RgsReplacements& replacements,
                       RgsError* error, std::vector<std::string>* log) {
    return Run(script, replacements, true, error, log);
}

HRESULT UnregisterScript(std::string_view script, const RgsReplacements& replacements,
                         RgsError* error, std::vector<std::string>* log) {
    // The script is parsed in full here too, so it needs the same replacements: an unknown
    // parameter fails the call before anything is removed.
    return Run(script, replacements, false, error, log);
}

// The replacements are taken by value so that MODULE can be added without touching the caller's
// map; an entry of that name passed in is overwritten.
HRESULT UpdateRegistryFromScript(const void* addressInModule, std::string_view script,
                                 bool registering, RgsReplacements extra) {
    std::string path = base::ModulePath(addressInModule);
    if (path.empty()) return E_FAIL;
    extra["MODULE"] = path;
    // With neither an error nor a log passed on, the caller learns the outcome from the HRESULT
    // alone.
    return Run(script, extra, registering, nullptr, nullptr);
}

}  // namespace com
