#pragma once

class QWidget;

// A pop-up (or any control that changes its value with the mouse wheel)
// takes the wheel only when it has the keyboard focus; otherwise the wheel
// passes to what lies beneath, so scrolling over a form never changes a
// choice by accident. The control no longer takes the focus from the wheel
// either; a click or the Tab key gives it.
void RequireFocusForWheel(QWidget* control);
