#pragma once

class QFrame;

// The maker's banner: logo and the three maker lines, shared by the main and the splash window.
void BuildBanner(QFrame* frame);
