#pragma once

// tessavar --set-access-code: asks for the new access code twice without echo and stores its hash.
// Returns the exit code: 0 when stored, 2 when the codes were empty or differed, 1 when the
// settings file could not be written.
int SetAccessCodeOnTerminal();
