#pragma once

// The language a text is put in: the windows' own (translated where a catalogue is loaded), or
// English, as the records store and the files keep a text whatever the windows speak.
enum class Wording { Translated, English };
