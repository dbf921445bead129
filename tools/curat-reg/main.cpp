// curat-reg: shows and repairs the per-user registry from the shell.
//   curat-reg export KEY    print KEY and everything below it in .reg form
//   curat-reg import FILE   apply a .reg file, all of it or (on any error) none
//   curat-reg delete KEY    remove KEY with its subkeys and values
// Exit status: 0 done, 1 failed, 2 bad arguments.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"

namespace {

constexpr const char* kUsage =
    "usage: curat-reg export KEY | import FILE | delete KEY"
    " (KEY starts with HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKCR or HKCU)";

int BadArguments(const std::string& message) {
    std::cerr << "curat-reg: " << message << "; " << kUsage << "\n";
    return 2;
}

int Failed(const std::string& message) {
    std::cerr << "curat-reg: " << message << "\n";
    return 1;
}

// The key as typed is passed along only for messages; the export works on the parsed root and
// subkey.
int Export(HKEY root, const std::string& subKey, const std::string& given) {
    std::string text, message;
    if (registry::ExportRegFile(root, subKey, &text, &message))
        return Failed(given + ": " + message);
    std::cout << text;
    // Output is buffered, so a full disk may show only at the flush. Testing the stream afterwards
    // turns that into exit status 1.
    std::cout.flush();
    return std::cout ? 0 : Failed("cannot write the output");
}

int Delete(HKEY root, const std::string& subKey, const std::string& given) {
    // A path naming just a root parses to an empty subkey. It is refused before RegDeleteTree
    // could be given the root itself.
    if (subKey.empty()) return Failed(given + ": a root key cannot be deleted");
    const LONG error = RegDeleteTree(root, subKey.c_str());
    if (error == ERROR_FILE_NOT_FOUND) return Failed(given + ": key not found");
    if (error) return Failed(given + ": " + registry::ErrorText(error));
    return 0;
}

int Import(const std::string& file) {
    // Opened in binary so the parser gets the file's bytes unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failed(file + ": cannot open: " + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    // Only a real read error counts. An empty file sets the fail bit on content and not on in, so
    // it goes on to the parser as empty text.
    if (in.bad()) return Failed(file + ": cannot read");
    std::vector<registry::RegOperation> ops;
    registry::RegFileError error;
    // The whole file is parsed before anything is applied, so a syntax error near its end leaves
    // the registry untouched. The parser returns true on success but the apply step returns
    // nonzero on failure, hence the single negation.
    if (!registry::ParseRegFile(content.str(), &ops, &error) ||
        registry::ApplyRegOperations(ops, &error)) {
        return Failed(error.line ? file + ":" + std::to_string(error.line) + ": " + error.message
                                 : file + ": " + error.message);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage << "\n";
        return 0;
    }
    if (argc != 3) return BadArguments("expected a command and one argument");
    const std::string command = argv[1];
    const std::string argument = argv[2];
    // Handled before the key is parsed, since its argument is a file name.
    if (command == "import") return Import(argument);
    if (command != "export" && command != "delete")
        return BadArguments("unknown command '" + command + "'");
    HKEY root = nullptr;
    std::string subKey;
    if (!registry::ParseKeyPath(argument, &root, &subKey))
        return BadArguments("bad key '" + argument + "'");
    return command == "export" ? Export(root, subKey, argument) : Delete(root, subKey, argument);
}
