// Builds the six pages into the main window and wires the page frame to the window's hooks and
// signals.
#pragma once

class PageFrame;
class TSDIAppForm;

// The frame lives as long as the window; a second call returns the first frame.
PageFrame* InstallPages(TSDIAppForm& form);
