#pragma once
// The "File tools" commands: New File (32886), Open File (32887), Open URL
// (32888), Save file (32889) and Save file as... (32841). Loading goes
// through the hosted browser's navigation (the browser host does the rest);
// saving is the engine's, after the offer to clean the document with Tidy
// when Use TIDY is on. Stop, Refresh and Print are one browser call or
// engine command each and stay the frame's.
#include <string>

class CNSDIMenuFrameWnd;

namespace editing {

inline constexpr const char* kSaveChangesText = "Save changes in current file?";
inline constexpr const char* kApplyTidyText = "Apply TIDY changes for current file?";

// What Open URL loads for a typed address: "http://" in front unless it
// holds "http://" or "https://" somewhere; an empty entry loads the empty
// document New File loads.
std::string OpenUrlAddress(const std::string& typed);
// Whether "Save file" may write to the document's own address: none of
// "http://", "https://" and "www" in it, and neither empty nor about:blank.
bool IsLocalFileAddress(const std::string& address);

void MapFileCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
