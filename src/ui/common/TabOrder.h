#pragma once

class QWidget;

// Sets the Tab order of a window laid out by place to the order it is read in: rows from top to
// bottom, each row from left to right, and a frame in its place as one control whose own controls
// follow in the same order. Controls side by side make a row: one whose middle lies above the
// bottom of the row so far joins it.
void OrderTabsAsRead(QWidget* window);
