// The shell's side of the seams below it: the media host over the shell's
// values and the world's, and the world host, whose every call forwards to
// media or to the shell.
#pragma once

// Installs both; the world talks to the shell from now on.
void InstallShellHosts();
// The null hosts again.
void RemoveShellHosts();
