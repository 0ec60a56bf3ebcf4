#pragma once

class frmMain;

// Makes window tessavar-demo's: its title says that the controller is simulated, so that nobody takes
// it for real hardware, and the service log names its port "simulated".
void MakeDemoWindow(frmMain& window);
