<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/help/AboutDialog.cpp" line="+16"/>
        <source>About Tessavar</source>
        <translation>Über Tessavar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Copy diagnostic information</source>
        <translation>Diagnoseinformationen kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied to the clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>AboutText</name>
    <message>
        <location filename="../src/help/AboutText.cpp" line="+21"/>
        <source>see the LICENSE file</source>
        <translation>siehe die Datei LICENSE</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no controller connected</source>
        <translation>kein Regler verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>connected, not identified yet</source>
        <translation>verbunden, noch nicht erkannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>model %1, serial number %2, version %3</source>
        <translation>Modell %1, Seriennummer %2, Version %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>set, but not a server URL Tessavar can use</source>
        <extracomment>The records server setting, when it holds something else than a server&apos;s address.</extracomment>
        <translation>gesetzt, aber keine Server-URL, die Tessavar verwenden kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none: the records stay on this PC</source>
        <translation>keiner: die Gerätedatenbank bleibt auf diesem PC</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Qt %1 on %2</source>
        <extracomment>%1 is the Qt version, %2 the operating system.</extracomment>
        <translation>Qt %1 unter %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built</source>
        <extracomment>The date the program was built.</extracomment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running on</source>
        <extracomment>The Qt version and the operating system.</extracomment>
        <translation>Läuft unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller</source>
        <translation>Regler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Records store</source>
        <translation>Gerätedatenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records server</source>
        <extracomment>The server the records are shared through.</extracomment>
        <translation>Server der Gerätedatenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application data and logs</source>
        <translation>Programmdaten und Protokolle</translation>
    </message>
</context>
<context>
    <name>AccessibleReadout</name>
    <message>
        <location filename="../src/ui/common/AccessibleReadout.cpp" line="+111"/>
        <source>no reading</source>
        <extracomment>What a screen reader tells of a box that shows no value (&quot;---&quot;).</extracomment>
        <translation>kein Messwert</translation>
    </message>
</context>
<context>
    <name>AckNotices</name>
    <message>
        <location filename="../src/link/AckNotices.cpp" line="+7"/>
        <source>The controller is not connected.</source>
        <translation>Der Regler ist nicht verbunden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The controller was disconnected. Nothing was sent.</source>
        <translation>Die Verbindung zum Regler wurde getrennt. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <location filename="../src/ui/main/Banner.cpp" line="+19"/>
        <source>Tampere, Finland</source>
        <extracomment>The maker&apos;s town and country, on the banner of the main window.</extracomment>
        <translation>Tampere, Finnland</translation>
    </message>
</context>
<context>
    <name>BoundedRead</name>
    <message>
        <location filename="../src/files/BoundedRead.cpp" line="+19"/>
        <source>This is not a regular file (it is a folder, a device or a pipe).</source>
        <translation>Dies ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file is larger than %1 bytes.</source>
        <translation>Die Datei ist größer als %1 Byte.</translation>
    </message>
</context>
<context>
    <name>ChartFrame</name>
    <message>
        <location filename="../src/chart/ChartFrame.cpp" line="+98"/>
        <source>Time</source>
        <extracomment>The title of the charts&apos; time axis.</extracomment>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../src/ui/main/ControlPanel.cpp" line="+14"/>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings</source>
        <extracomment>The title of the messages of a calibration: the controller&apos;s settings.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit SN</source>
        <extracomment>The title of the messages of writing a new serial number (SN).</extracomment>
        <translation>Seriennummer ändern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SP Zero</source>
        <translation>Nullpunkt Sollwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SP Span</source>
        <translation>Spanne Sollwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PV Zero</source>
        <translation>Nullpunkt Istwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PV Span</source>
        <translation>Spanne Istwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level Zero</source>
        <translation>Nullpunkt Ölstand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level Span</source>
        <translation>Spanne Ölstand</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Stop</source>
        <extracomment>A narrow button of the main window. Scan polls the controller, Stop ends the polling: both under the same Alt key.</extracomment>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Scan</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit &amp;Monitor</source>
        <extracomment>A narrow button of the main window. Monitor polls SP, PV and error only; its exit shares its Alt key.</extracomment>
        <translation>&amp;Monitor beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit Co&amp;ntrol</source>
        <extracomment>A narrow button of the main window. Remote control: the PC gives the set point; its exit shares its Alt key.</extracomment>
        <translation>&amp;Fernst. beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote Co&amp;ntrol</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit &amp;Calibrate</source>
        <extracomment>A narrow button of the main window: enters or leaves calibration, under the same Alt key.</extracomment>
        <translation>&amp;Kalibr. beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected</source>
        <extracomment>A narrow label of the main window: whether a controller answers.</extracomment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibrate %1 of %2?</source>
        <extracomment>%1 is what is calibrated (&quot;SP Zero&quot;), %2 the controller (&quot;EHA4-210315 A137&quot;).</extracomment>
        <translation>%1 an %2 kalibrieren?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write the serial number %1 to %2?</source>
        <translation>Die Seriennummer %1 in %2 schreiben?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>USB Port: %1</source>
        <extracomment>%1 is the port: a number or a device path.</extracomment>
        <translation>USB-Anschluss: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USB Port: Not Found</source>
        <translation>USB-Anschluss: nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>USB Port: Not Found (%1 does not answer)</source>
        <extracomment>%1 is the port tried: a number or a device path.</extracomment>
        <translation>USB-Anschluss: %1 antwortet nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1 is absent)</source>
        <translation>USB-Anschluss: %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1 is in use)</source>
        <translation>USB-Anschluss: %1 ist belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1: access denied)</source>
        <translation>USB-Anschluss: %1, kein Zugriff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1: not a serial port)</source>
        <translation>USB-Anschluss: %1 ist nicht seriell</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>USB Port: Not Found (%1 cannot be opened)</source>
        <translation>USB-Anschluss: %1 nicht zu öffnen</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Remote Control Mode ON</source>
        <translation>Fernsteuerung EIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Control failed</source>
        <translation>Fernsteuerung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remote Control Mode OFF</source>
        <translation>Fernsteuerung AUS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main Control failed</source>
        <translation>Rückgabe der Steuerung an den Regler fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Calibration successful</source>
        <translation>Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid Serial Number</source>
        <translation>Ungültige Seriennummer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial Number Modified</source>
        <translation>Seriennummer geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification Failed</source>
        <translation>Änderung fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ControlPanel.h" line="+34"/>
        <source>USB Port:</source>
        <translation>USB-Anschluss:</translation>
    </message>
</context>
<context>
    <name>ControllerName</name>
    <message>
        <location filename="../src/link/ControllerState.h" line="+30"/>
        <source>the controller</source>
        <extracomment>Stands in questions where a controller&apos;s model and serial number would, as the object of &quot;send to&quot;, &quot;save to&quot;, &quot;write to&quot;, &quot;calibrate&quot; (German: accusative, &quot;den Regler&quot;).</extracomment>
        <translation>den Regler</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../src/ui/main/DemoWindow.cpp" line="+9"/>
        <source>Tessavar Demo — simulated controller</source>
        <translation>Tessavar Demo — simulierter Regler</translation>
    </message>
</context>
<context>
    <name>DeviceTimeline</name>
    <message>
        <location filename="../src/devices/DeviceTimeline.cpp" line="+42"/>
        <source>(no technician named)</source>
        <translation>(kein Techniker angegeben)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 on %2, %3; still open</source>
        <extracomment>A visit: %1 the technician, %2 the PC, %3 the port</extracomment>
        <translation>%1 an %2, %3; noch offen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 on %2, %3; lost at %4</source>
        <translation>%1 an %2, %3; Regler um %4 verloren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 on %2, %3; closed at %4</source>
        <extracomment>A visit: %1 the technician, %2 the PC, %3 the port, %4 when the visit was closed</extracomment>
        <translation>%1 an %2, %3; um %4 beendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Parameters as found</source>
        <translation>Parameter wie vorgefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters sent</source>
        <translation>Parameter übertragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters as left</source>
        <translation>Parameter wie hinterlassen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source> (the server received it %1)</source>
        <extracomment>Beside a row recorded on another PC: %1 when the records server received it</extracomment>
        <translation> (vom Server empfangen am %1)</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>… (%n characters)</source>
        <extracomment>After the first characters of a long command: &quot;*P1… (63 characters)&quot;</extracomment>
        <translation>
            <numerusform>… (%n Zeichen)</numerusform>
            <numerusform>… (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Visit</source>
        <extracomment>A technician&apos;s session with a controller</extracomment>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>; reason: %1</source>
        <extracomment>After an action&apos;s outcome: %1 the reason the technician gave for it</extracomment>
        <translation>; Grund: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; %1 on %2</source>
        <extracomment>After an action recorded on another PC: %1 the technician, %2 that PC</extracomment>
        <translation>; %1 an %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n fields</source>
        <extracomment>The count of fields a parameter block holds</extracomment>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step test (reference)</source>
        <translation>Sprungtest (Referenz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step test</source>
        <translation>Sprungtest</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n samples, %2 s</source>
        <extracomment>A recording: %1 its file, %2 how long it is in seconds</extracomment>
        <translation>
            <numerusform>%1: %n Messwert, %2 s</numerusform>
            <numerusform>%1: %n Messwerte, %2 s</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1 as found</source>
        <extracomment>A parameter block in the lists: %1 when it was read</extracomment>
        <translation>%1 wie vorgefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 sent</source>
        <extracomment>A parameter block in the lists: %1 when it was sent</extracomment>
        <translation>%1 übertragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 as left</source>
        <extracomment>A parameter block in the lists: %1 when it was read</extracomment>
        <translation>%1 wie hinterlassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (visit %1)</source>
        <extracomment>After a parameter block&apos;s name: %1 the number of the visit it was read in</extracomment>
        <translation> (Einsatz %1)</translation>
    </message>
</context>
<context>
    <name>DialWidget</name>
    <message>
        <location filename="../src/ui/main/DialWidget.cpp" line="+27"/>
        <source>Remote set point</source>
        <translation>Sollwert vom PC</translation>
    </message>
</context>
<context>
    <name>DurableAppend</name>
    <message>
        <location filename="../src/files/DurableAppend.cpp" line="+22"/>
        <source>The file could not be written to the disk.</source>
        <translation>Die Datei konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <location filename="../src/help/HelpMenu.cpp" line="+12"/>
        <source>About Tessavar</source>
        <translation>Über Tessavar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy diagnostic information</source>
        <translation>Diagnoseinformationen kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using Tessavar</source>
        <extracomment>Opens the help on using the program.</extracomment>
        <translation>Arbeiten mit Tessavar</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/help/HelpWindow.cpp" line="+37"/>
        <source>Using Tessavar</source>
        <translation>Arbeiten mit Tessavar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The README built into this program has no section &quot;%1&quot;.</source>
        <extracomment>%1 is the title of the README&apos;s section, which stays in English.</extracomment>
        <translation>Die in dieses Programm eingebaute README hat keinen Abschnitt „%1“.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <location filename="../src/history/History.cpp" line="+113"/>
        <source>The value %1 is not a number.</source>
        <extracomment>%1 is the field of the history file, in double quotes.</extracomment>
        <translation>Der Wert %1 ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value %1 is not a finite number a sample can hold.</source>
        <extracomment>%1 is the field of the history file, in double quotes.</extracomment>
        <translation>Der Wert %1 ist keine endliche Zahl, die ein Messwert fassen kann.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file holds no sample count.</source>
        <translation>Die Datei enthält keine Anzahl der Messwerte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sample count %1 is not a number.</source>
        <extracomment>%1 is the first field of the history file, in double quotes.</extracomment>
        <translation>Die Anzahl der Messwerte %1 ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sample count %1 is not a whole number from 0 to %2.</source>
        <extracomment>%1 is the first field of the history file, in double quotes; %2 the largest count.</extracomment>
        <translation>Die Anzahl der Messwerte %1 ist keine ganze Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The file ends after %1 of its %2 samples.</source>
        <extracomment>%1 samples were read of the %2 the file announces.</extracomment>
        <translation>Die Datei endet nach %1 von %2 Messwerten.</translation>
    </message>
</context>
<context>
    <name>LegacyLogImport</name>
    <message>
        <location filename="../src/records/LegacyLogImport.cpp" line="+15"/>
        <source>Bringing the service log %1 into the records...</source>
        <translation>Das Servicebuch %1 wird in die Gerätedatenbank übernommen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records</source>
        <extracomment>The title of the progress window: the workshop&apos;s records store</extracomment>
        <translation>Gerätedatenbank</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <location filename="../src/ui/common/NoticeBox.cpp" line="+18"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reason for the change (optional)</source>
        <extracomment>Shown in the empty box under a question before a change to the controller.</extracomment>
        <translation>Grund der Änderung (optional)</translation>
    </message>
</context>
<context>
    <name>OutputCalibration</name>
    <message>
        <location filename="../src/service/OutputCalibration.cpp" line="+19"/>
        <source>Settings</source>
        <extracomment>The title of the messages of the output calibration.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>0% = 4mA</source>
        <extracomment>A point of the output calibration: the output&apos;s percentage and the current it stands for.</extracomment>
        <translation>0 % = 4 mA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>25% = 8mA</source>
        <extracomment>A point of the output calibration: the output&apos;s percentage and the current it stands for.</extracomment>
        <translation>25 % = 8 mA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>50% = 12mA</source>
        <extracomment>A point of the output calibration: the output&apos;s percentage and the current it stands for.</extracomment>
        <translation>50 % = 12 mA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>75% = 16mA</source>
        <extracomment>A point of the output calibration: the output&apos;s percentage and the current it stands for.</extracomment>
        <translation>75 % = 16 mA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100% = 20mA</source>
        <extracomment>A point of the output calibration: the output&apos;s percentage and the current it stands for.</extracomment>
        <translation>100 % = 20 mA</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Save feedback %1 at %2 to %3?</source>
        <extracomment>%1 is a point such as &quot;0% = 4mA&quot;, %2 the feedback setting in counts, %3 the controller&apos;s model and serial number or &quot;the controller&quot;.</extracomment>
        <translation>Rückmeldung %1 bei %2 für %3 speichern?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save output %1 at %2 to %3?</source>
        <extracomment>%1 is a point such as &quot;0% = 4mA&quot;, %2 the output setting in counts, %3 the controller&apos;s model and serial number or &quot;the controller&quot;.</extracomment>
        <translation>Ausgang %1 bei %2 für %3 speichern?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Calibration successful</source>
        <translation>Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ParameterExchange</name>
    <message>
        <location filename="../src/params/ParameterExchange.cpp" line="+11"/>
        <source>Settings</source>
        <extracomment>The title of the messages about the controller&apos;s parameters.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Settings modified successfully</source>
        <translation>Parameter erfolgreich geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings modification failed</source>
        <translation>Ändern der Parameter fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <location filename="../src/history/Recorder.h" line="+33"/>
        <source>STOP &amp;RC</source>
        <extracomment>The record button of the main window while it records: &quot;stop recording&quot;, in capitals.</extracomment>
        <translation>A&amp;US</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;REC</source>
        <extracomment>The record button of the main window: &quot;record&quot;, in capitals.</extracomment>
        <translation>A&amp;UFN.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RES&amp;UME</source>
        <extracomment>The pause button of the main window while the chart is paused, in capitals.</extracomment>
        <translation>&amp;WEITER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PA&amp;USE</source>
        <extracomment>The pause button of the main window, in capitals.</extracomment>
        <translation>H&amp;ALT</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <location filename="../src/records/RecordsSchema.cpp" line="+190"/>
        <source>The records store could not be brought from version %1 to %2: %3</source>
        <translation>Die Gerätedatenbank konnte nicht von Version %1 auf %2 gebracht werden: %3</translation>
    </message>
    <message>
        <location filename="../src/records/RecordsSharing.cpp" line="+581"/>
        <location filename="../src/records/RecordsStore.cpp" line="+496"/>
        <location line="+457"/>
        <source>The records store is not open.</source>
        <translation>Die Gerätedatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <location filename="../src/records/RecordsSql.cpp" line="+122"/>
        <source>The controller could not be recorded.</source>
        <translation>Der Regler konnte nicht eingetragen werden.</translation>
    </message>
    <message>
        <location filename="../src/records/RecordsStore.cpp" line="-665"/>
        <source>The records store %1 failed its integrity check (%2). It is only read, never written.</source>
        <extracomment>%1 the store&apos;s file, %2 what SQLite&apos;s check found</extracomment>
        <translation>Die Gerätedatenbank %1 hat die Integritätsprüfung nicht bestanden (%2). Sie wird nur gelesen, nie geschrieben.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 was not taken</source>
        <extracomment>%1 an SQLite statement, e.g. &quot;PRAGMA journal_mode = WAL&quot;</extracomment>
        <translation>%1 wurde nicht übernommen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The folder of %1 could not be made.</source>
        <translation>Der Ordner von %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are no records in %1 yet.</source>
        <translation>In %1 sind noch keine Daten gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The records store %1 cannot be opened: Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Die Gerätedatenbank %1 kann nicht geöffnet werden: Der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+34"/>
        <location line="+56"/>
        <source>The records store %1 cannot be opened: %2</source>
        <translation>Die Gerätedatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+90"/>
        <source>%1 is not a readable records store: %2</source>
        <translation>%1 ist keine lesbare Gerätedatenbank: %2</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>The records store %1 was written by a newer version of Tessavar (its version %2, this program knows %3). It is only read, never written.</source>
        <translation>Die Gerätedatenbank %1 wurde von einer neueren Version von Tessavar geschrieben (ihre Version %2, dieses Programm kennt %3). Sie wird nur gelesen, nie geschrieben.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The records store %1 cannot be used: %2</source>
        <translation>Die Gerätedatenbank %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The records store %1 was written by a newer version of Tessavar: what this version cannot read is left out.</source>
        <translation>Die Gerätedatenbank %1 wurde von einer neueren Version von Tessavar geschrieben: Was diese Version nicht lesen kann, wird ausgelassen.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>There is no open visit %1.</source>
        <translation>Es gibt keinen offenen Einsatz %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A serial number change needs two different known controllers.</source>
        <translation>Eine Änderung der Seriennummer braucht zwei verschiedene bekannte Regler.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>There is no step test %1 of a known controller.</source>
        <translation>Es gibt keinen Sprungtest %1 eines bekannten Reglers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only a complete step test can be the reference.</source>
        <translation>Nur ein vollständiger Sprungtest kann die Referenz sein.</translation>
    </message>
    <message>
        <location filename="../src/records/StoreIntegrity.cpp" line="+21"/>
        <source>no answer</source>
        <extracomment>What SQLite&apos;s integrity check found when it gave no result row at all</extracomment>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>RecordsSync</name>
    <message>
        <location filename="../src/sync/RecordsSync.cpp" line="+90"/>
        <source>the records store of this PC cannot be written</source>
        <translation>die Gerätedatenbank dieses PCs kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ReportChartWidget</name>
    <message>
        <location filename="../src/history/ReportChartWidget.cpp" line="+15"/>
        <source>Recording chart</source>
        <translation>Diagramm der Aufzeichnung</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n samples</source>
        <translation>
            <numerusform>%n Messwert</numerusform>
            <numerusform>%n Messwerte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../src/sync/ServerAddress.cpp" line="+32"/>
        <source>The URL holds a password: leave it out. The password comes from ~/.pgpass, or it is asked for when connecting.</source>
        <translation>Die URL enthält ein Passwort: Lassen Sie es weg. Das Passwort kommt aus ~/.pgpass oder wird beim Verbinden abgefragt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The URL names no user: write it as in %1.</source>
        <translation>Die URL nennt keinen Benutzer: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The URL names no database: write it as in %1.</source>
        <translation>Die URL nennt keine Datenbank: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The user&apos;s name in the URL is longer than %n bytes.</source>
        <translation>
            <numerusform>Der Benutzername in der URL ist länger als %n Byte.</numerusform>
            <numerusform>Der Benutzername in der URL ist länger als %n Byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The database&apos;s name in the URL is longer than %n bytes.</source>
        <translation>
            <numerusform>Der Datenbankname in der URL ist länger als %n Byte.</numerusform>
            <numerusform>Der Datenbankname in der URL ist länger als %n Byte.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The user&apos;s name in the URL holds a null character.</source>
        <translation>Der Benutzername in der URL enthält ein Nullzeichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database&apos;s name in the URL holds a null character.</source>
        <translation>Der Datenbankname in der URL enthält ein Nullzeichen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A server URL begins with postgresql://, as in %1.</source>
        <translation>Eine Server-URL beginnt mit postgresql://, wie in %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The port in the URL is not a number from 1 to 65535.</source>
        <translation>Der Port in der URL ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server URL is malformed: write it as in %1.</source>
        <translation>Die Server-URL ist fehlerhaft: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The URL has a part after #, which means nothing here.</source>
        <translation>Die URL hat einen Teil nach #, der hier nichts bedeutet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The URL names no server: write it as in %1.</source>
        <translation>Die URL nennt keinen Server: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The URL&apos;s path is not one database&apos;s name.</source>
        <translation>Der Pfad der URL ist nicht der Name einer einzelnen Datenbank.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The URL&apos;s parameter %1 is not known here: only sslmode is.</source>
        <translation>Der URL-Parameter %1 ist hier unbekannt: Bekannt ist nur sslmode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The URL gives sslmode more than once.</source>
        <translation>Die URL gibt sslmode mehr als einmal an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The URL&apos;s sslmode %1 is none of disable, allow, prefer, require, verify-ca and verify-full.</source>
        <translation>Der sslmode %1 der URL ist keiner von disable, allow, prefer, require, verify-ca und verify-full.</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <location filename="../src/sync/ServerConnection.cpp" line="+34"/>
        <source>The server refused the password of user %1.</source>
        <translation>Der Server hat das Passwort des Benutzers %1 abgelehnt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 asks for the password of user %2, and none was given.</source>
        <translation>Der Server unter %1 verlangt das Passwort des Benutzers %2, und es wurde keines angegeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 does not offer TLS. Only on a trusted network may the URL add ?sslmode=disable.</source>
        <translation>Der Server unter %1 bietet kein TLS an. Nur in einem vertrauenswürdigen Netz darf die URL ?sslmode=disable anfügen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server at %1 takes connections of user %2 only with TLS: leave sslmode=disable out of the URL.</source>
        <translation>Der Server unter %1 nimmt Verbindungen des Benutzers %2 nur mit TLS an: Lassen Sie sslmode=disable in der URL weg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server at %1 has no database %2.</source>
        <translation>Der Server unter %1 hat keine Datenbank %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s name %1 is not known.</source>
        <translation>Der Servername %1 ist nicht bekannt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 cannot be reached.</source>
        <translation>Der Server unter %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the server at %1 failed: %2</source>
        <extracomment>%1 the server&apos;s host and port, %2 the server&apos;s own words</extracomment>
        <translation>Die Verbindung zum Server unter %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt fehlt (Debian-Paket libqt6sql6-psql).</translation>
    </message>
</context>
<context>
    <name>ServerDialog</name>
    <message>
        <location filename="../src/devices/ServerDialog.cpp" line="+17"/>
        <source>Records server</source>
        <translation>Server für den Abgleich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>postgresql://user@host:5432/records (empty: this PC only)</source>
        <extracomment>Keep the address as it is; &quot;user&quot;, &quot;host&quot; and &quot;records&quot; may be put in the language</extracomment>
        <translation>postgresql://benutzer@server:5432/records (leer: nur dieser PC)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>of the controllers this PC has records of</source>
        <extracomment>Follows &quot;Take in records:&quot;: which rows of other PCs this PC takes in</extracomment>
        <translation>der Regler, zu denen dieser PC Einträge hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of every controller</source>
        <extracomment>Follows &quot;Take in records:&quot;</extracomment>
        <translation>aller Regler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>only when ~/.pgpass has none; kept until the program ends</source>
        <translation>nur wenn ~/.pgpass keines enthält; gilt bis zum Programmende</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Take in records:</source>
        <translation>&amp;Einträge übernehmen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <location filename="../src/sync/ServerSchema.cpp" line="+107"/>
        <source>The server&apos;s records are of a newer version (%1) than this program knows (%2): update Tessavar.</source>
        <translation>Die Daten auf dem Server haben eine neuere Version (%1), als dieses Programm kennt (%2): Aktualisieren Sie Tessavar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The server&apos;s records cannot be read: %1</source>
        <translation>Die Daten auf dem Server können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The server&apos;s database %1 is not set up for Tessavar: run tessavar-records init-server URL.</source>
        <extracomment>&quot;tessavar-records init-server URL&quot; is a command to type, left as it is</extracomment>
        <translation>Die Datenbank %1 auf dem Server ist nicht für Tessavar eingerichtet: Führen Sie tessavar-records init-server URL aus.</translation>
    </message>
</context>
<context>
    <name>ServiceLogTab</name>
    <message>
        <location filename="../src/records/ServiceLogTab.cpp" line="+19"/>
        <location line="+58"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Show &amp;all</source>
        <extracomment>Shows the rows of every controller, not only of the one connected</extracomment>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial</source>
        <extracomment>The controller&apos;s serial number</extracomment>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <extracomment>What came of the command: OK, FAIL, none, not sent, ...</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The rows could not be exported.
%1</source>
        <translation>Die Zeilen konnten nicht exportiert werden.
%1</translation>
    </message>
</context>
<context>
    <name>SetupAccess</name>
    <message>
        <location filename="../src/service/SetupAccess.cpp" line="+13"/>
        <source>Setup</source>
        <extracomment>The title of the messages of the Setup button, which opens the serial number setup.</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting %1 holds no valid access code, so Setup stays locked. Set the code again with: %2</source>
        <extracomment>%1 is the key in the settings file, %2 the command that sets the code; keep both as they are.</extracomment>
        <translation>Die Einstellung %1 enthält keinen gültigen Zugangscode, daher bleibt die Einrichtung gesperrt. Setzen Sie den Code neu mit: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Wrong access code</source>
        <translation>Falscher Zugangscode</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <location filename="../src/sync/SharingService.cpp" line="+56"/>
        <source>the server&apos;s records are of version %1; run tessavar-records init-server to bring them up to date</source>
        <extracomment>&quot;tessavar-records init-server&quot; is a command to type, left as it is</extracomment>
        <translation>die Daten auf dem Server haben Version %1; führen Sie tessavar-records init-server aus, um sie zu aktualisieren</translation>
    </message>
</context>
<context>
    <name>SharingStatus</name>
    <message>
        <location filename="../src/sync/SharingStatus.cpp" line="+22"/>
        <source>Records: on this PC only</source>
        <translation>Gerätedatenbank: nur auf diesem PC</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Records: shared (%1), %n waiting</source>
        <extracomment>%1 the server&apos;s host and port; %n rows of this PC the server does not have yet</extracomment>
        <translation>
            <numerusform>Gerätedatenbank: Abgleich mit %1, %n Eintrag wartet</numerusform>
            <numerusform>Gerätedatenbank: Abgleich mit %1, %n Einträge warten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records: shared (%1), up to date</source>
        <extracomment>%1 the server&apos;s host and port</extracomment>
        <translation>Gerätedatenbank: Abgleich mit %1, aktuell</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Records: %n waiting, offline since %1</source>
        <extracomment>%n rows of this PC the server does not have yet; %1 a time, or a date and a time</extracomment>
        <translation>
            <numerusform>Gerätedatenbank: %n Eintrag wartet, offline seit %1</numerusform>
            <numerusform>Gerätedatenbank: %n Einträge warten, offline seit %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Records: sync failed: %1</source>
        <translation>Gerätedatenbank: Abgleich fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <location filename="../src/diagnostics/StepChart.cpp" line="+123"/>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stroke (%)</source>
        <extracomment>The axis of the position, in percent of the stroke</extracomment>
        <translation>Hub (%)</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>SP</source>
        <extracomment>The set point&apos;s curve in the chart&apos;s legend</extracomment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PV</source>
        <extracomment>The position&apos;s (process value&apos;s) curve in the chart&apos;s legend</extracomment>
        <translation>Istwert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baseline PV</source>
        <extracomment>The baseline test&apos;s position curve in the chart&apos;s legend</extracomment>
        <translation>Istwert der Vergleichsbasis</translation>
    </message>
</context>
<context>
    <name>StepChartWidget</name>
    <message>
        <location filename="../src/diagnostics/StepChartWidget.cpp" line="+16"/>
        <source>Step response chart</source>
        <translation>Diagramm der Sprungantwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no samples</source>
        <translation>keine Messwerte</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n samples; at %1 s SP %2 %, PV %3 %</source>
        <extracomment>What a screen reader tells of the chart: the count of samples and the newest one</extracomment>
        <translation>
            <numerusform>%n Messwert; bei %1 s Soll %2 %, Ist %3 %</numerusform>
            <numerusform>%n Messwerte; bei %1 s Soll %2 %, Ist %3 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepFigures</name>
    <message>
        <location filename="../src/diagnostics/StepFigures.cpp" line="+76"/>
        <source>step of %1 %: resolution %2 % = %3 % of the step</source>
        <extracomment>Why a small step&apos;s figures deserve less trust, e.g. &quot;step of 1.0 %: resolution 0.1 % = 10 % of the step&quot;</extracomment>
        <translation>Sprung von %1 %: Auflösung %2 % = %3 % des Sprungs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>T98 not measured: 2 % of a %1 % step is less than two counts of %2 %</source>
        <translation>T98 nicht gemessen: 2 % eines Sprungs von %1 % sind weniger als zwei Auflösungsschritte von %2 %</translation>
    </message>
</context>
<context>
    <name>StepLimits</name>
    <message>
        <location filename="../src/diagnostics/StepLimits.cpp" line="+14"/>
        <source>step %1 (%2 -&gt; %3 %)</source>
        <translation>Sprung %1 (%2 -&gt; %3 %)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not reached within the hold</source>
        <translation>innerhalb der Haltezeit nicht erreicht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none</source>
        <extracomment>No overshoot at all</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>dead time</source>
        <translation>Totzeit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>overshoot</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>final error</source>
        <extracomment>The error (SP - PV) left at the end of a step&apos;s hold</extracomment>
        <translation>bleibende Regelabweichung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>settling time</source>
        <translation>Ausregelzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>gain</source>
        <extracomment>Travel gain: PV&apos;s change over the set point&apos;s change</extracomment>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2 %3, limit %4</source>
        <extracomment>&quot;step 2 (25.0 -&gt; 50.0 %): T63 1.530 s, limit 1.200 s&quot;</extracomment>
        <translation>%1: %2 %3, Grenzwert %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 %3, more than 20 % over the baseline&apos;s %4</source>
        <extracomment>&quot;step 2 (25.0 -&gt; 50.0 %): T63 1.530 s, more than 20 % over the baseline&apos;s 1.200 s&quot;</extracomment>
        <translation>%1: %2 %3, mehr als 20 % über der Vergleichsbasis (%4)</translation>
    </message>
</context>
<context>
    <name>StepReport</name>
    <message>
        <location filename="../src/diagnostics/StepReport.cpp" line="+35"/>
        <source>Step</source>
        <extracomment>Heading of the column of step numbers</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From
%</source>
        <extracomment>The position a step starts from, in percent</extracomment>
        <translation>Von
%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To
%</source>
        <extracomment>The position a step goes to, in percent</extracomment>
        <translation>Nach
%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dead time
s</source>
        <translation>Totzeit
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T63
s</source>
        <translation>T63
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T86
s</source>
        <translation>T86
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T98
s</source>
        <translation>T98
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overshoot
%</source>
        <translation>Überschw.
%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final error
%</source>
        <extracomment>The error (SP - PV) left at the end of the hold; a narrow column</extracomment>
        <translation>Endabw.
%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settling
s</source>
        <extracomment>Settling time; a narrow column</extracomment>
        <translation>Ausregelz.
s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gain
-</source>
        <extracomment>Travel gain, a ratio without unit (&quot;-&quot;); a narrow column</extracomment>
        <translation>Verst.
-</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Times are corrected for the line: each sample is stamped when the controller measured it (its reply&apos;s arrival less the reply&apos;s transmission time), and each step&apos;s time zero is the end of its set point&apos;s transmission. They remain uncertain by one sampling interval (about 25 ms).</source>
        <translation>Die Zeiten sind um die Übertragung auf der Leitung korrigiert: Jeder Messwert trägt den Zeitpunkt, zu dem der Regler ihn gemessen hat (Eingang seiner Antwort abzüglich ihrer Übertragungszeit), und der Nullpunkt der Zeit jedes Sprungs ist das Ende der Übertragung seines Sollwerts. Sie bleiben um ein Abtastintervall (etwa 25 ms) unsicher.</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+373"/>
        <source>Step-response test</source>
        <translation>Sprungtest</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>Model No.</source>
        <translation>Modell-Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial No.</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <extracomment>The controller&apos;s firmware version</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <extracomment>The plant&apos;s tag of the valve or actuator</extracomment>
        <translation>Messstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings</source>
        <extracomment>Heading of the step test&apos;s settings in the report</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Step %1: %2 → %3 %</source>
        <extracomment>A close-up&apos;s title: &quot;Step 2: 25.0 -&gt; 50.0 %&quot;</extracomment>
        <translation>Sprung %1: %2 → %3 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step %1: %2 → %3 % (not finished)</source>
        <translation>Sprung %1: %2 → %3 % (nicht beendet)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step %1</source>
        <translation>Sprung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step %1 (not finished)</source>
        <translation>Sprung %1 (nicht beendet)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Figures</source>
        <extracomment>Heading of the table of each step&apos;s figures</extracomment>
        <translation>Kennwerte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Under each figure: its change against the baseline; ! marks a time more than 20 % longer.</source>
        <translation>Unter jedem Kennwert: seine Änderung gegenüber der Vergleichsbasis; ! kennzeichnet eine um mehr als 20 % längere Zeit.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>not done</source>
        <extracomment>A planned step the test did not get to; a narrow cell</extracomment>
        <translation>nicht erfolgt</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Start: %1 %</source>
        <translation>Start: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End: %1 %</source>
        <translation>Ende: %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step: %1 %</source>
        <extracomment>The size of each step</extracomment>
        <translation>Sprunghöhe: %1 %</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence: %1 %</source>
        <extracomment>%1 the set points in order, &quot;20.0, 25.0, 20.0&quot;</extracomment>
        <translation>Sollwertfolge: %1 %</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hold: %1 s</source>
        <extracomment>How long each set point is held</extracomment>
        <translation>Haltezeit: %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round trip: on</source>
        <translation>Hin und zurück: ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round trip: off</source>
        <translation>Hin und zurück: aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start tolerance: %1 %</source>
        <translation>Starttoleranz: %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start timeout: %1 s</source>
        <translation>Start-Zeitlimit: %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settling before the first step: %1 s</source>
        <translation>Beruhigung vor dem ersten Sprung: %1 s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Outcome: %1</source>
        <extracomment>%1 how the test ended, &quot;Complete&quot;, &quot;Stopped by the user after step 1 of 6&quot;, ...</extracomment>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps planned: %1, done: %2</source>
        <translation>Sprünge geplant: %1, ausgeführt: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No limits were set</source>
        <translation>Es wurden keine Grenzwerte gesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verdict: within the limits</source>
        <translation>Bewertung: innerhalb der Grenzwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verdict: limits exceeded</source>
        <translation>Bewertung: Grenzwerte überschritten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>started before the actuator had settled</source>
        <translation>begann, bevor der Antrieb zur Ruhe gekommen war</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Step %1: %2</source>
        <extracomment>A footnote of the figures table: &quot;Step 3: step of 1.0 %: resolution 0.1 % = 10 % of the step&quot;</extracomment>
        <translation>Sprung %1: %2</translation>
    </message>
    <message>
        <location filename="../src/diagnostics/StepReport.h" line="+52"/>
        <source>n.r.</source>
        <extracomment>Short for &quot;not reached&quot;: a time the response did not get to within the hold</extracomment>
        <translation>n. e.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n.r.: not reached within the hold</source>
        <translation>n. e.: innerhalb der Haltezeit nicht erreicht</translation>
    </message>
</context>
<context>
    <name>StepResults</name>
    <message>
        <location filename="../src/diagnostics/StepResults.cpp" line="+85"/>
        <source>This is not a results file of a step-response test.</source>
        <translation>Dies ist keine Ergebnisdatei eines Sprungtests.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A row must have eleven fields.</source>
        <translation>Eine Zeile muss elf Felder haben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+51"/>
        <source>A row holds a value that is not a number.</source>
        <translation>Eine Zeile enthält einen Wert, der keine Zahl ist.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>A step&apos;s positions must be within 0 and 100 %.</source>
        <translation>Die Positionen eines Sprungs müssen zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This is not a samples file of a step-response test.</source>
        <translation>Dies ist keine Messwertdatei eines Sprungtests.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A row must have a time, SP, PV and the step.</source>
        <translation>Eine Zeile muss Zeit, Sollwert, Istwert und den Sprung enthalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The samples are not in time order.</source>
        <translation>Die Messwerte sind nicht zeitlich geordnet.</translation>
    </message>
</context>
<context>
    <name>StepTestFiles</name>
    <message>
        <location filename="../src/diagnostics/StepTestFiles.cpp" line="+20"/>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>StepTestRun</name>
    <message>
        <location filename="../src/diagnostics/StepTestRun.cpp" line="+25"/>
        <source>The test is complete.</source>
        <translation>Der Test ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test was stopped.</source>
        <translation>Der Test wurde gestoppt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller is not connected.</source>
        <translation>Der Regler ist nicht verbunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller refused remote control.</source>
        <translation>Der Regler hat die Fernsteuerung abgelehnt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The controller did not answer the request for remote control.</source>
        <translation>Der Regler hat auf die Anfrage nach Fernsteuerung nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The actuator did not reach the start position</source>
        <translation>Der Antrieb hat die Startposition nicht erreicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller was lost during the test.</source>
        <translation>Die Verbindung zum Regler ging während des Tests verloren.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Complete</source>
        <extracomment>How a step test ended: all its steps were done</extracomment>
        <translation>Vollständig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped by the user before step 1 of %1</source>
        <translation>Vom Benutzer gestoppt vor Sprung 1 von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped by the user during step %1 of %2</source>
        <translation>Vom Benutzer gestoppt während Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped by the user after step %1 of %2</source>
        <translation>Vom Benutzer gestoppt nach Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller lost before step 1 of %1</source>
        <translation>Regler verloren vor Sprung 1 von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller lost during step %1 of %2</source>
        <translation>Regler verloren während Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller lost after step %1 of %2</source>
        <translation>Regler verloren nach Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start position not reached</source>
        <translation>Startposition nicht erreicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not started: the controller is not connected</source>
        <translation>Nicht gestartet: Der Regler ist nicht verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not started: remote control refused</source>
        <translation>Nicht gestartet: Fernsteuerung abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not started: remote control not answered</source>
        <translation>Nicht gestartet: keine Antwort auf die Fernsteuerung</translation>
    </message>
</context>
<context>
    <name>StepTestSettings</name>
    <message>
        <location filename="../src/diagnostics/StepTestSettings.cpp" line="+47"/>
        <source>Set point %1 of the sequence must be a number.</source>
        <translation>Sollwert %1 der Folge muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A sequence needs at least two set points.</source>
        <translation>Eine Folge braucht mindestens zwei Sollwerte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set point %1 of the sequence must be from 0.0 to 100.0 %.</source>
        <translation>Sollwert %1 der Folge muss zwischen 0.0 und 100.0 % liegen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sequence must move the set point.</source>
        <translation>Die Folge muss den Sollwert verändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start must be from 0.0 to 100.0 %.</source>
        <translation>Start muss zwischen 0.0 und 100.0 % liegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End must be from 0.0 to 100.0 %.</source>
        <translation>Ende muss zwischen 0.0 und 100.0 % liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End must differ from Start.</source>
        <translation>Ende muss sich von Start unterscheiden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step must be more than 0.0 and at most 100.0 %.</source>
        <translation>Die Sprunghöhe muss größer als 0.0 und höchstens 100.0 % sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hold must be from 1.0 to 3600.0 s.</source>
        <translation>Die Haltezeit muss zwischen 1.0 und 3600.0 s liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start tolerance must be more than 0.0 and at most 100.0 %.</source>
        <translation>Die Starttoleranz muss größer als 0.0 und höchstens 100.0 % sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start timeout must be from 1.0 to 3600.0 s.</source>
        <translation>Das Start-Zeitlimit muss zwischen 1.0 und 3600.0 s liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settling time must be from 0.0 to 600.0 s.</source>
        <translation>Die Beruhigungszeit muss zwischen 0.0 und 600.0 s liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start timeout must be longer than the settling time.</source>
        <translation>Das Start-Zeitlimit muss länger als die Beruhigungszeit sein.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1 must be a number.</source>
        <extracomment>%1 names a setting of the step test: Start, End, Step, Hold, ...</extracomment>
        <translation>%1 muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Sprunghöhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start tolerance</source>
        <translation>Starttoleranz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start timeout</source>
        <translation>Start-Zeitlimit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settling time</source>
        <translation>Beruhigungszeit</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The actuator will move from %1 % to %2 %. Is the process isolated?</source>
        <translation>Der Antrieb wird zwischen %1 % und %2 % fahren. Ist der Prozess abgesichert?</translation>
    </message>
</context>
<context>
    <name>StepTrendWidget</name>
    <message>
        <location filename="../src/devices/StepTrendWidget.cpp" line="+22"/>
        <source>dead time</source>
        <translation>Totzeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Step test trend</source>
        <translation>Trend der Sprungtests</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 complete step test</source>
        <extracomment>What a screen reader tells of the chart; the count of tests is more than one or none</extracomment>
        <translation>1 vollständiger Sprungtest</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n complete step tests</source>
        <translation>
            <numerusform>%n vollständiger Sprungtest</numerusform>
            <numerusform>%n vollständige Sprungtests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No complete step test yet</source>
        <translation>Noch kein vollständiger Sprungtest</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>(dashed: the reference test)</source>
        <extracomment>After the chart&apos;s legend: the dashed lines across are the reference test&apos;s values</extracomment>
        <translation>(gestrichelt: der Referenztest)</translation>
    </message>
</context>
<context>
    <name>TrendChartWidget</name>
    <message>
        <location filename="../src/ui/main/TrendChartWidget.cpp" line="+12"/>
        <source>Trend chart</source>
        <translation>Trenddiagramm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <extracomment>What a screen reader tells of a chart with no points yet.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SP %1 %, PV %2 %</source>
        <extracomment>What a screen reader tells of the chart: the newest set point and process value, in percent.</extracomment>
        <translation>Sollwert %1 %, Istwert %2 %</translation>
    </message>
</context>
<context>
    <name>VisitReport</name>
    <message>
        <location filename="../src/devices/VisitReport.cpp" line="+30"/>
        <source>n.r.</source>
        <extracomment>Short for &quot;not reached&quot;: a time the response did not get to within the hold</extracomment>
        <translation>n. e.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1 (controller lost)</source>
        <translation>%1 (Regler verloren)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to %2 (controller lost)</source>
        <extracomment>A visit&apos;s times: %1 when it began, %2 when it ended</extracomment>
        <translation>%1 bis %2 (Regler verloren)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Visit report %1 %2</source>
        <extracomment>The PDF&apos;s title: %1 the controller&apos;s model, %2 its serial number</extracomment>
        <translation>Einsatzbericht %1 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Visit report</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, serial No. %2</source>
        <extracomment>%1 the controller&apos;s model, %2 its serial number</extracomment>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, serial No. %2, version %3</source>
        <extracomment>%1 the controller&apos;s model, %2 its serial number, %3 its firmware version</extracomment>
        <translation>%1, Seriennummer %2, Version %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller</source>
        <translation>Regler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC, port</source>
        <translation>PC, Anschluss</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No action changed the controller.</source>
        <translation>Keine Aktion hat den Regler verändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reason: %1</source>
        <extracomment>%1 the reason the technician gave for an action</extracomment>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The parameters were not read during this visit.</source>
        <translation>Die Parameter wurden bei diesem Einsatz nicht gelesen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As found %1, as left %2.</source>
        <extracomment>%1 when the parameters were first read in the visit, %2 when last</extracomment>
        <translation>Vorgefunden %1, hinterlassen %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As found</source>
        <translation>Vorgefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As left</source>
        <translation>Hinterlassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1  (changed)</source>
        <extracomment>%1 a parameter&apos;s value as left, when it differs from the value as found</extracomment>
        <translation>%1  (geändert)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Step tests</source>
        <translation>Sprungtests</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2, %3 (the reference)</source>
        <extracomment>A step test: %1 when, %2 its settings and %3 how it ended, as the records keep them (English)</extracomment>
        <translation>%1: %2, %3 (die Referenz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dead time s</source>
        <translation>Totzeit s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T63 s</source>
        <translation>T63 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T86 s</source>
        <translation>T86 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T98 s</source>
        <translation>T98 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T63 reference s</source>
        <extracomment>The reference test&apos;s T63 of the same step, in seconds</extracomment>
        <translation>T63 Referenz s</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No step test during this visit.</source>
        <translation>Kein Sprungtest bei diesem Einsatz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n.r.: not reached within the hold. ! marks a T63 more than 20 % longer than the reference test&apos;s.</source>
        <translation>n. e.: innerhalb der Haltezeit nicht erreicht. ! kennzeichnet eine T63, die mehr als 20 % länger ist als die des Referenztests.</translation>
    </message>
</context>
<context>
    <name>WriteTarget</name>
    <message>
        <location filename="../src/files/WriteTarget.cpp" line="+14"/>
        <source>%1 is a symbolic link that leads to no file (what it names is missing, or the links go round in a loop). It was left as it is.</source>
        <translation>%1 ist eine symbolische Verknüpfung, die zu keiner Datei führt (ihr Ziel fehlt, oder die Verknüpfungen bilden eine Schleife). Daran wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a folder, not a file. It was left as it is.</source>
        <translation>%1 ist ein Ordner, keine Datei. Daran wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file but a device, a pipe or a socket. It was left as it is.</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket. Daran wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>frmCalOut</name>
    <message>
        <location filename="../src/service/frmCalOut.cpp" line="+24"/>
        <source>The arrows step the output by 1 count.</source>
        <translation>Die Pfeile verstellen den Ausgang um 1 Digit.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The arrows step the output by %n counts.</source>
        <translation>
            <numerusform>Die Pfeile verstellen den Ausgang um %n Digit.</numerusform>
            <numerusform>Die Pfeile verstellen den Ausgang um %n Digits.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibrate Feedback</source>
        <translation>Rückmeldung kalibrieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calibrate Output</source>
        <translation>Ausgang kalibrieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set Output</source>
        <translation>Ausgang einstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Raise output</source>
        <translation>Ausgang erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower output</source>
        <translation>Ausgang verringern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raises the output by the step chosen below and sends it at once</source>
        <translation>Erhöht den Ausgang um den unten gewählten Schritt und sendet ihn sofort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowers the output by the step chosen below and sends it at once</source>
        <translation>Verringert den Ausgang um den unten gewählten Schritt und sendet ihn sofort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Coarse</source>
        <extracomment>A step of 100 counts.</extracomment>
        <translation>&amp;Grob</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fine</source>
        <extracomment>A step of 10 counts.</extracomment>
        <translation>&amp;Fein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Minute</source>
        <extracomment>A step of 1 count: the smallest step (minute as in tiny).</extracomment>
        <translation>&amp;Minimal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output setting in counts (%1 to %2); each step sends it to the controller</source>
        <translation>Die Einstellung des Ausgangs in Digits (%1 bis %2); jeder Schritt sendet sie an den Regler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Values</source>
        <translation>Werte speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Exit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The controller was disconnected. Close this window and calibrate again.</source>
        <translation>Die Verbindung zum Regler wurde getrennt. Schließen Sie dieses Fenster und kalibrieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>frmDevices</name>
    <message>
        <location filename="../src/devices/frmDevices.cpp" line="+33"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Export</source>
        <extracomment>Title of the file dialog of Export; the file&apos;s name stays English</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in the brackets</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visit report</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in the brackets</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Serial number begins with...</source>
        <translation>Seriennummer beginnt mit...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last seen</source>
        <extracomment>When the controller was last connected</extracomment>
        <translation>Zuletzt verbunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+33"/>
        <source>Visits</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+34"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>T63 (s)</source>
        <extracomment>The last complete step test&apos;s T63</extracomment>
        <translation>T63 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference T63 (s)</source>
        <translation>Referenz-T63 (s)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select a controller</source>
        <translation>Wählen Sie einen Regler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Everything</source>
        <extracomment>The timeline&apos;s filter: every kind of row</extracomment>
        <translation>Alles</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+71"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+71"/>
        <source>Step tests</source>
        <translation>Sprungtests</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+40"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <extracomment>Before the timeline&apos;s filter of kinds: &quot;Show: Everything from: 2026-01-01&quot;</extracomment>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from:</source>
        <extracomment>Before the first day the timeline shows</extracomment>
        <translation>ab:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visit &amp;report...</source>
        <translation>Einsatz&amp;bericht...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Field</source>
        <extracomment>Headings of two parameter blocks side by side: a field&apos;s name, its value in the left and the right block</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Make reference</source>
        <extracomment>Makes the selected step test the controller&apos;s reference</extracomment>
        <translation>Als &amp;Referenz festlegen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeline</source>
        <translation>Chronik</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Ser&amp;ver...</source>
        <extracomment>Opens the settings of the records server</extracomment>
        <translation>Ser&amp;ver...</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>yes</source>
        <extracomment>In the Reference column: this test is the controller&apos;s reference</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The timeline could not be exported.
%1</source>
        <translation>Die Chronik konnte nicht exportiert werden.
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This controller has no visit to report.</source>
        <translation>Zu diesem Regler gibt es keinen Einsatz für einen Bericht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The visit report could not be written.
%1</source>
        <translation>Der Einsatzbericht konnte nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The test could not be made the reference.
%1</source>
        <translation>Der Test konnte nicht als Referenz festgelegt werden.
%1</translation>
    </message>
</context>
<context>
    <name>frmDiagnostics</name>
    <message>
        <location filename="../src/diagnostics/frmDiagnostics.cpp" line="+38"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Save the test in</source>
        <extracomment>Title of the folder dialog of Save</extracomment>
        <translation>Test speichern in</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Baseline</source>
        <extracomment>Title of the file dialog of Compare: the earlier test&apos;s results.csv the test is compared with</extracomment>
        <translation>Vergleichsbasis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results (results.csv *.csv)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in the brackets</extracomment>
        <translation>Ergebnisse (results.csv *.csv)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Step Test</source>
        <translation>Sprungtest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Log</source>
        <translation>Servicebuch</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The controller was disconnected. What was measured can be saved; close this window and open Diagnostics again to test.</source>
        <translation>Die Verbindung zum Regler wurde getrennt. Das Gemessene kann gespeichert werden; schließen Sie dieses Fenster und öffnen Sie Diagnose erneut, um zu testen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Start (%):</source>
        <translation>Start (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End (%):</source>
        <translation>Ende (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step (%):</source>
        <translation>Sprunghöhe (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold (s):</source>
        <translation>Haltezeit (s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Round trip</source>
        <translation>&amp;Hin und zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start tolerance (%):</source>
        <translation>Starttoleranz (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start timeout (s):</source>
        <translation>Start-Zeitlimit (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settling (s):</source>
        <extracomment>How long the position stays still at Start before the first step</extracomment>
        <translation>Beruhigung (s):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>e.g. 20, 25, 20, 30, 20</source>
        <extracomment>Keep the numbers as they are: the box reads them with a decimal point, set points apart by commas</extracomment>
        <translation>z. B. 20, 25, 20, 30, 20</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set points in order, each held for Hold; when filled in, they take the place of Start, End, Step and Round trip.</source>
        <translation>Sollwerte der Reihe nach, jeder für die Haltezeit gehalten; wenn ausgefüllt, treten sie an die Stelle von Start, Ende, Sprunghöhe und Hin und zurück.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence (%):</source>
        <translation>Sollwertfolge (%):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;mall steps around Start</source>
        <translation>&amp;Kleine Sprünge um Start</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start</source>
        <extracomment>Starts the test</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve...</source>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare...</source>
        <extracomment>Loads an earlier test&apos;s results (the baseline) to compare this test with</extracomment>
        <translation>&amp;Vergleichen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear &amp;baseline</source>
        <translation>Vergleichsbasis ent&amp;fernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+403"/>
        <source>No baseline</source>
        <translation>Keine Vergleichsbasis</translation>
    </message>
    <message>
        <location line="-336"/>
        <source>Report</source>
        <extracomment>The fields the report of the test shows</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag:</source>
        <extracomment>The plant&apos;s tag of the valve or actuator</extracomment>
        <translation>Messstelle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician:</source>
        <translation>Techniker:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start must be a position from 0 to 100 %.</source>
        <translation>Start muss eine Position von 0 bis 100 % sein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The baseline %1 has other steps than this test. Change the settings or clear the baseline.</source>
        <translation>Die Vergleichsbasis %1 hat andere Sprünge als dieser Test. Ändern Sie die Einstellungen oder entfernen Sie die Vergleichsbasis.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entering remote control</source>
        <translation>Fernsteuerung wird übernommen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Moving to the start</source>
        <translation>Fahrt zum Start</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 of %m</source>
        <extracomment>The progress bar&apos;s text: Qt puts the count of steps in place of %m</extracomment>
        <translation>Sprung %1 von %m</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Discard the unsaved test?</source>
        <translation>Den nicht gespeicherten Test verwerfen?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%v of %m steps done</source>
        <extracomment>The progress bar&apos;s text: Qt puts the steps done in place of %v and their count in place of %m</extracomment>
        <translation>%v von %m Sprüngen ausgeführt</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The test was saved in %1.</source>
        <translation>Der Test wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Save</source>
        <extracomment>Title of the message after Save</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The test could not be saved.
%1</source>
        <translation>Der Test konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The baseline could not be read (line %1): %2</source>
        <translation>Die Vergleichsbasis konnte nicht gelesen werden (Zeile %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The baseline could not be read: %1</source>
        <extracomment>%1 what is wrong with the file</extracomment>
        <translation>Die Vergleichsbasis konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The baseline %1 has other steps than this test.</source>
        <translation>Die Vergleichsbasis %1 hat andere Sprünge als dieser Test.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Baseline: %1 (%2)</source>
        <extracomment>%1 the baseline&apos;s file, %2 when it was written</extracomment>
        <translation>Vergleichsbasis: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>frmHistory</name>
    <message>
        <location filename="../src/history/frmHistory.cpp" line="+42"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Travel Time &amp;Up</source>
        <translation>Stellzeit &amp;auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel Time &amp;Down</source>
        <translation>Stellzeit a&amp;b</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Under the pointer: seconds from the start of the recording, and percent</source>
        <translation>Unter dem Mauszeiger: Sekunden ab Beginn der Aufzeichnung und Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sample under the pointer: its set point (SP) and position (PV), in percent</source>
        <translation>Der Messwert unter dem Mauszeiger: Sollwert (Soll) und Istwert (Ist), in Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Samples in the recording, ten a second</source>
        <translation>Messwerte der Aufzeichnung, zehn pro Sekunde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel Time (0% to 100%) :</source>
        <translation>Stellzeit (0% bis 100%) :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel Time (100% to 0%) :</source>
        <translation>Stellzeit (100% bis 0%) :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample: </source>
        <extracomment>The readout of a clicked sample, before it shows the sample&apos;s three lines.</extracomment>
        <translation>Messwert: </translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+20"/>
        <source>Export</source>
        <extracomment>The title of the messages of the Export button.
----------
The title of the export&apos;s save dialog.</extracomment>
        <translation>Export</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Choose a file name that ends in .png, .pdf or .csv: it says what to write.</source>
        <translation>Wählen Sie einen Dateinamen, der auf .png, .pdf oder .csv endet: Die Endung bestimmt, was geschrieben wird.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report could not be written:
%1</source>
        <translation>Der Bericht konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location filename="../src/history/Report.cpp" line="+43"/>
        <source>SP=%1, PV=%2</source>
        <extracomment>A narrow readout: the set point and the position of the sample under the pointer.</extracomment>
        <translation>Soll=%1, Ist=%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input Signal: %1<byte value="xd"/>
Feedback Signal: %2<byte value="xd"/>
Error: %3</source>
        <extracomment>Three lines: the set point, the position and the error (set point minus position) of a sample.</extracomment>
        <translation>Eingangssignal: %1<byte value="xd"/>
Rückmeldesignal: %2<byte value="xd"/>
Regelabweichung: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Travel Time (0% to 100%) : %1s</source>
        <extracomment>%1 is the time in seconds.</extracomment>
        <translation>Stellzeit (0% bis 100%) : %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel Time (100% to 0%) : %1s</source>
        <extracomment>%1 is the time in seconds.</extracomment>
        <translation>Stellzeit (100% bis 0%) : %1 s</translation>
    </message>
    <message>
        <location filename="../src/history/ReportExport.cpp" line="+50"/>
        <source>History file: %1</source>
        <translation>Verlaufsdatei: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected when exported: %1 %2</source>
        <extracomment>%1 and %2 are the model and serial number of the controller connected when the report was exported (not necessarily the one that was recorded).</extracomment>
        <translation>Beim Export verbunden: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Samples: %1</source>
        <translation>Messwerte: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Report: %1</source>
        <extracomment>The title of an exported PDF report; %1 is the history file&apos;s name.</extracomment>
        <translation>Bericht: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>PNG picture (*.png);;PDF document (*.pdf);;CSV samples (*.csv)</source>
        <extracomment>The file types of the export&apos;s save dialog, separated by &quot;;;&quot;. Keep each &quot;(*.png)&quot; part as it is.</extracomment>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf);;CSV-Messwerte (*.csv)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/main/frmMain.cpp" line="+54"/>
        <source>Records</source>
        <extracomment>The title of the messages of the records store.</extracomment>
        <translation>Gerätedatenbank</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <extracomment>The title of the messages of a recording of the chart.</extracomment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Diagnostic information copied to the clipboard</source>
        <translation>Diagnoseinformationen in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visit report</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 was disconnected after its settings were changed. Save the report of this visit?</source>
        <extracomment>%1 is the controller&apos;s model, %2 its serial number.</extracomment>
        <translation>Der Regler %1 %2 wurde getrennt, nachdem seine Parameter geändert wurden. Den Bericht dieses Einsatzes speichern?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter.</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The visit report could not be written.
%1</source>
        <translation>Der Einsatzbericht konnte nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The records %1: %2</source>
        <extracomment>%1 is the records store&apos;s file, %2 why it is read-only or cannot be used.</extracomment>
        <translation>Gerätedatenbank %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The service log %1 could not be brought into the records:
%2</source>
        <extracomment>%1 is the service log file of an earlier version, %2 why it could not be read.</extracomment>
        <translation>Das Servicebuch %1 konnte nicht in die Gerätedatenbank übernommen werden:
%2</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>and %n more</source>
        <extracomment>After a list of line numbers: how many more lines were left out.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The service log %1 was brought into the records (%n rows). These lines could not be read and were left out: %2.</source>
        <extracomment>%1 is the service log file, %n the rows brought in, %2 a list of line numbers.</extracomment>
        <translation>
            <numerusform>Das Servicebuch %1 wurde in die Gerätedatenbank übernommen (%n Zeile). Diese Zeilen konnten nicht gelesen werden und wurden ausgelassen: %2.</numerusform>
            <numerusform>Das Servicebuch %1 wurde in die Gerätedatenbank übernommen (%n Zeilen). Diese Zeilen konnten nicht gelesen werden und wurden ausgelassen: %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The records %1 could not be written:
%2
The service goes on without them; this is told once.</source>
        <extracomment>%1 is the records store&apos;s file, %2 why it could not be written.</extracomment>
        <translation>In die Gerätedatenbank %1 konnte nicht geschrieben werden:
%2
Der Service läuft ohne sie weiter; diese Meldung erscheint nur einmal.</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/ui/main/FrmMainLayout.cpp" line="+316"/>
        <source>Setup</source>
        <extracomment>The frame of the serial number setup.</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Settings</source>
        <extracomment>The title of the messages of the output calibration: the controller&apos;s settings.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The controller was disconnected during output calibration, so it was not told that calibration ended. Calibrate again and close the window with Exit.</source>
        <extracomment>&quot;Exit&quot; is the button of the output calibration window.</extracomment>
        <translation>Der Regler wurde während der Ausgangskalibrierung getrennt und hat daher nicht erfahren, dass die Kalibrierung beendet ist. Kalibrieren Sie erneut und schließen Sie das Fenster mit „Schließen“.</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>The recording is full: it holds %n samples, as many as a history file takes. Recording has stopped.</source>
        <translation>
            <numerusform>Die Aufzeichnung ist voll: Sie enthält %n Messwert, so viele, wie eine Verlaufsdatei aufnimmt. Die Aufzeichnung wurde beendet.</numerusform>
            <numerusform>Die Aufzeichnung ist voll: Sie enthält %n Messwerte, so viele, wie eine Verlaufsdatei aufnimmt. Die Aufzeichnung wurde beendet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Discard the recording?</source>
        <translation>Die Aufzeichnung verwerfen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The history file could not be written:
%1</source>
        <translation>Die Verlaufsdatei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file cannot be shown as a report.
Line %1: %2</source>
        <extracomment>%1 is the line of the history file, %2 why the file was refused.</extracomment>
        <translation>Die Datei kann nicht als Bericht angezeigt werden.
Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be shown as a report.
%1</source>
        <translation>Die Datei kann nicht als Bericht angezeigt werden.
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Version %1</source>
        <extracomment>%1 is the controller&apos;s firmware version.</extracomment>
        <translation>Firmware-Version %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model No. %1</source>
        <extracomment>%1 is the controller&apos;s model number.</extracomment>
        <translation>Modell-Nr. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial No. %1</source>
        <extracomment>%1 is the controller&apos;s serial number.</extracomment>
        <translation>Serien-Nr. %1</translation>
    </message>
    <message>
        <location filename="../src/ui/main/FrmMainLayout.cpp" line="-223"/>
        <source>off</source>
        <extracomment>What a screen reader tells of a lamp.</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OIL</source>
        <extracomment>On the oil tank&apos;s picture, in large letters; 49 px wide.</extracomment>
        <translation>ÖL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SP:</source>
        <translation>SW:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PV:</source>
        <translation>IW:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error:</source>
        <translation>Abw.:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UP</source>
        <extracomment>The up valve&apos;s lamp; its label is 17 px wide, room for two capitals.</extracomment>
        <translation>▲</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DN</source>
        <extracomment>The down valve&apos;s lamp; its label is 17 px wide, room for two capitals.</extracomment>
        <translation>▼</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RELAY</source>
        <extracomment>The oil level alarm relay&apos;s lamp; its label is 41 px wide.</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UP: lit red while the controller opens the up valve</source>
        <translation>Ventil auf (▲): leuchtet rot, solange der Regler dieses Ventil öffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DN: lit red while the controller opens the down valve</source>
        <translation>Ventil ab (▼): leuchtet rot, solange der Regler dieses Ventil öffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RELAY: lit green while the oil level alarm relay is on (the level is below Oil Level Alarm)</source>
        <extracomment>&quot;Oil Level Alarm&quot; is a setting of the controller, as the parameter window names it.</extracomment>
        <translation>Relais: leuchtet grün, solange das Alarmrelais des Ölstands eingeschaltet ist (der Ölstand liegt unter „Ölstand-Alarm“)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UP</source>
        <comment>screen reader</comment>
        <extracomment>The up valve&apos;s lamp, as a screen reader names it: the whole words have room here.</extracomment>
        <translation>Ventil auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DN</source>
        <comment>screen reader</comment>
        <extracomment>The down valve&apos;s lamp, as a screen reader names it: the whole words have room here.</extracomment>
        <translation>Ventil ab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RELAY</source>
        <comment>screen reader</comment>
        <extracomment>The oil level alarm relay&apos;s lamp, as a screen reader names it.</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SP</source>
        <comment>screen reader</comment>
        <extracomment>The set point, as a screen reader names its box: the whole word has room here.</extracomment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PV</source>
        <comment>screen reader</comment>
        <extracomment>The process value (the piston&apos;s position), as a screen reader names its box.</extracomment>
        <translation>Istwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>screen reader</comment>
        <extracomment>The control error, SP minus PV, as a screen reader names its box.</extracomment>
        <translation>Regelabweichung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <comment>screen reader</comment>
        <extracomment>The oil level, as a screen reader names its box.</extracomment>
        <translation>Ölstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piston at %1</source>
        <extracomment>%1 is a reading: &quot;48.1 %&quot; or &quot;no reading&quot;.</extracomment>
        <translation>Kolben bei %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piston</source>
        <translation>Kolben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set point marker</source>
        <translation>Sollwertmarke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oil tank</source>
        <translation>Öltank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oil at %1</source>
        <extracomment>%1 is a reading: &quot;48.1 %&quot; or &quot;no reading&quot;.</extracomment>
        <translation>Öl bei %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oil level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>SP :</source>
        <extracomment>The chart&apos;s legend: the set point&apos;s trace; 25 px wide.</extracomment>
        <translation>Soll :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PV :</source>
        <extracomment>The chart&apos;s legend: the process value&apos;s trace; 25 px wide.</extracomment>
        <translation>Ist :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REC</source>
        <extracomment>Blinks while a recording runs; 41 px wide.</extracomment>
        <translation>AUFN.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PAUSED</source>
        <extracomment>Shown while the chart is paused; 57 px wide.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SP</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PV</source>
        <translation>Ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Zero</source>
        <translation>&amp;Nullpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Span</source>
        <translation>&amp;Spanne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z&amp;ero</source>
        <translation>Nu&amp;llpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sp&amp;an</source>
        <translation>Spann&amp;e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zer&amp;o</source>
        <translation>Nullpunk&amp;t</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spa&amp;n</source>
        <translation>S&amp;panne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibrate Out&amp;put</source>
        <extracomment>Opens the calibration of the output channel; 113 px wide.</extracomment>
        <translation>Ausgang kal&amp;ibrieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calibrate &amp;Feedback</source>
        <extracomment>Opens the calibration of the position feedback channel; 113 px wide.</extracomment>
        <translation>Rü&amp;ckmeldung kalibr.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote SP</source>
        <extracomment>Above the remote set point&apos;s box, in bold; 73 px wide.</extracomment>
        <translation>Soll vom PC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote SP</source>
        <comment>screen reader</comment>
        <translation>Sollwert vom PC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Raise remote set point</source>
        <translation>Sollwert vom PC erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raises the remote set point by 0.1 % (on the dial: the arrow keys; Page Up for 1 %)</source>
        <translation>Erhöht den Sollwert vom PC um 0.1 % (am Drehknopf: die Pfeiltasten; Bild auf für 1 %)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lower remote set point</source>
        <translation>Sollwert vom PC verringern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowers the remote set point by 0.1 % (on the dial: the arrow keys; Page Down for 1 %)</source>
        <translation>Verringert den Sollwert vom PC um 0.1 % (am Drehknopf: die Pfeiltasten; Bild ab für 1 %)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTROL PANEL</source>
        <translation>BEDIENFELD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remote Co&amp;ntrol</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Parameters</source>
        <extracomment>Opens the controller&apos;s settings.</extracomment>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Diagnostics</source>
        <extracomment>Opens the step test window.</extracomment>
        <translation>&amp;Diagnose</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Monitor</source>
        <extracomment>Polls SP, PV and error only.</extracomment>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;etup</source>
        <extracomment>Opens the serial number setup, after the access code.</extracomment>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repor&amp;t</source>
        <extracomment>Shows a history file as a report.</extracomment>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>De&amp;vices</source>
        <translation>&amp;Geräte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New Serial No.</source>
        <extracomment>The box for the new serial number covers all but the first 80 px of this label.</extracomment>
        <translation>Neue Serien-Nr.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Write</source>
        <extracomment>Writes the new serial number to the controller; 81 px wide.</extracomment>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <extracomment>Closes the serial number setup; 73 px wide.</extracomment>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect</source>
        <extracomment>The frame of the connection to the controller.</extracomment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Scan</source>
        <extracomment>Polls the controller; 97 px wide.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not Connected</source>
        <extracomment>97 px wide.</extracomment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected: a controller answers on the port below. Not Connected: Scan looks for one.</source>
        <translation>Verbunden: Ein Regler antwortet am Anschluss darunter. Nicht verbunden: „Suchen“ sucht nach einem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Receive: flashes green when the controller answers</source>
        <translation>Empfang: blinkt grün, wenn der Regler antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit: flashes yellow when a command goes to the controller</source>
        <translation>Senden: blinkt gelb, wenn ein Befehl an den Regler geht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Receive</source>
        <extracomment>The lamp of the replies, as a screen reader names it.</extracomment>
        <translation>Empfang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmit</source>
        <extracomment>The lamp of the commands, as a screen reader names it.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>USB Port:</source>
        <translation>USB-Anschluss:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Controller Details</source>
        <translation>Reglerdaten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model No.</source>
        <extracomment>Before the controller has told its model number.</extracomment>
        <translation>Modell-Nr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serial No.</source>
        <extracomment>Before the controller has told its serial number.</extracomment>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version.</source>
        <extracomment>Before the controller has told its firmware version.</extracomment>
        <translation>Firmware-Version.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help (Alt+H)</source>
        <extracomment>&quot;Alt+H&quot; is the button&apos;s key; keep it.</extracomment>
        <translation>Hilfe (Alt+H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmParameters</name>
    <message>
        <location filename="../src/params/frmParameters.cpp" line="+94"/>
        <source>Parameter List</source>
        <translation>Parameterliste</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+173"/>
        <location line="+8"/>
        <source>Settings</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Fail Conditions</source>
        <translation>Verhalten bei Signalausfall</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SP Fail:</source>
        <extracomment>A label about 40 pixels wide in the frame &quot;Fail Conditions&quot;, before the set point signal&apos;s list.</extracomment>
        <translation>Soll:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PV Fail:</source>
        <extracomment>A label about 45 pixels wide in the frame &quot;Fail Conditions&quot;, before the position signal&apos;s list.</extracomment>
        <translation>Ist:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Upload</source>
        <translation>Über&amp;tragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The parameter file could not be written:
%1</source>
        <translation>Die Parameterdatei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <extracomment>The title of a message after the Save button.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The parameter file could not be loaded:
%1</source>
        <translation>Die Parameterdatei konnte nicht geladen werden:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load</source>
        <extracomment>The title of a message after the Load button.</extracomment>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The controller was disconnected. Read the parameters again.</source>
        <translation>Die Verbindung zum Regler wurde getrennt. Lesen Sie die Parameter erneut.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing to change</source>
        <translation>Nichts zu ändern</translation>
    </message>
    <message>
        <location filename="../src/params/ParameterFile.cpp" line="+143"/>
        <source>The parameter file holds no value for %1.</source>
        <translation>Die Parameterdatei enthält keinen Wert für %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of %1 in the parameter file is not four digits.</source>
        <translation>Der Wert von %1 in der Parameterdatei besteht nicht aus vier Ziffern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value %1 of %2 in the parameter file is no number.</source>
        <extracomment>%1 is the value in double quotes, %2 its key in the parameter file.</extracomment>
        <translation>Der Wert %1 von %2 in der Parameterdatei ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The value %1 of %2 in the parameter file is out of range.</source>
        <extracomment>%1 is the value in double quotes, %2 its key in the parameter file.</extracomment>
        <translation>Der Wert %1 von %2 in der Parameterdatei liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The file does not hold settings as a parameter file does: its line is no object literal such as %1.</source>
        <extracomment>%1 shows the start of a parameter file&apos;s line; keep it as it is.</extracomment>
        <translation>Die Datei enthält keine Parameter wie eine Parameterdatei: Ihre Zeile ist kein Objektliteral wie %1.</translation>
    </message>
    <message>
        <location filename="../src/params/ParameterForm.cpp" line="+30"/>
        <source>Coarse Control Up:</source>
        <translation>Grobregelung auf:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The error (SP above PV) beyond which the up valve stays open; nearer the set point it opens in pulses.</source>
        <translation>Die Regelabweichung (Soll über Ist), ab der das Ventil auf ständig offen bleibt; näher am Sollwert öffnet es in Impulsen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Coarse Control Down:</source>
        <translation>Grobregelung ab:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The error (SP below PV) beyond which the down valve stays open; nearer the set point it opens in pulses.</source>
        <translation>Die Regelabweichung (Soll unter Ist), ab der das Ventil ab ständig offen bleibt; näher am Sollwert öffnet es in Impulsen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fine Control Up:</source>
        <translation>Feinregelung auf:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The error (SP above PV) within which the up valve stays shut: the dead band above the set point.</source>
        <translation>Die Regelabweichung (Soll über Ist), innerhalb der das Ventil auf geschlossen bleibt: die Totzone über dem Sollwert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fine Control Down:</source>
        <translation>Feinregelung ab:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The error (SP below PV) within which the down valve stays shut: the dead band below the set point.</source>
        <translation>Die Regelabweichung (Soll unter Ist), innerhalb der das Ventil ab geschlossen bleibt: die Totzone unter dem Sollwert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Oil Level Alarm:</source>
        <translation>Ölstand-Alarm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The oil level below which the alarm relay switches on.</source>
        <translation>Der Ölstand, unter dem das Alarmrelais einschaltet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Hysteresis:</source>
        <translation>Alarm-Hysterese:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far above the alarm level the oil must rise before the relay switches off again.</source>
        <translation>Wie weit das Öl über die Alarmschwelle steigen muss, bevor das Relais wieder ausschaltet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse Delay:</source>
        <translation>Impulspause:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pause between the valve&apos;s pulses while the error lies between Fine and Coarse Control.</source>
        <translation>Die Pause zwischen den Impulsen des Ventils, solange die Regelabweichung zwischen Fein- und Grobregelung liegt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 In %2, %3 to %4.</source>
        <extracomment>A setting&apos;s tooltip: %1 what it does, %2 its unit (&quot;%&quot; or &quot;ms&quot;), %3 and %4 its limits.</extracomment>
        <translation>%1 In %2, %3 bis %4.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameter Out of Range</source>
        <translation>Parameter außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Password</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password has to be of 4 numericals</source>
        <translation>Das Passwort muss aus 4 Ziffern bestehen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password has to be numeric</source>
        <translation>Das Passwort darf nur Ziffern enthalten</translation>
    </message>
    <message>
        <location filename="../src/params/ParameterForm.h" line="+57"/>
        <source>Stay Put</source>
        <extracomment>What the controller does with its valves when the signal fails: leave them as they are.</extracomment>
        <translation>Position halten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up Valve ON</source>
        <extracomment>What the controller does with its valves when the signal fails: the up valve opens.</extracomment>
        <translation>Ventil auf EIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down Valve ON</source>
        <extracomment>What the controller does with its valves when the signal fails: the down valve opens.</extracomment>
        <translation>Ventil ab EIN</translation>
    </message>
    <message>
        <location filename="../src/params/ParameterReview.cpp" line="+59"/>
        <source>SP Fail</source>
        <extracomment>The fail condition of the set point signal: what the valves do when it fails.</extracomment>
        <translation>Soll-Ausfall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PV Fail</source>
        <extracomment>The fail condition of the position signal: what the valves do when it fails.</extracomment>
        <translation>Ist-Ausfall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password</source>
        <extracomment>The controller&apos;s password.</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: changed</source>
        <extracomment>A line of the review before an upload: %1 is the password&apos;s caption.</extracomment>
        <translation>%1: geändert</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: file says %2, sends %3</source>
        <extracomment>A value of a loaded parameter file that is sent as another number: %1 its key in the file, %2 its text in double quotes, %3 the number sent.</extracomment>
        <translation>%1: Datei enthält %2, gesendet wird %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Not sent as the file writes them:</source>
        <translation>Anders gesendet, als die Datei sie angibt:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send 1 change to %1?</source>
        <extracomment>%1 is the controller&apos;s model and serial number, or &quot;the controller&quot;.</extracomment>
        <translation>1 Änderung an %1 übertragen?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Send %n changes to %1?</source>
        <extracomment>%1 is the controller&apos;s model and serial number, or &quot;the controller&quot;.</extracomment>
        <translation>
            <numerusform>%n Änderung an %1 übertragen?</numerusform>
            <numerusform>%n Änderungen an %1 übertragen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../src/ui/main/frmSplash.cpp" line="+22"/>
        <source>Version: %1</source>
        <translation>Programmversion: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Looking for the controller: USB Port %1</source>
        <extracomment>%1 is the number of the port tried.</extracomment>
        <translation>Suche nach dem Regler: USB-Anschluss %1</translation>
    </message>
</context>
</TS>
