#pragma once
// Installs the window layer's answers to what the engine asks of the layers
// above it: the Qt event loop, the system clipboard and prompts through the
// UI driver. Called by the module that holds the engine (the services are
// that module's own), once an application object exists; installing again
// does nothing. Printing is the view's.
namespace ui {

void InstallEngineServices();

}  // namespace ui
