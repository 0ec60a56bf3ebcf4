<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AckNotices</name>
    <message>
        <location filename="../../src/link/AckNotices.cpp" line="+7"/>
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
    <name>BoundedRead</name>
    <message>
        <location filename="../../src/files/BoundedRead.cpp" line="+19"/>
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
    <name>ControllerName</name>
    <message>
        <location filename="../../src/link/ControllerState.h" line="+30"/>
        <source>the controller</source>
        <extracomment>Stands in questions where a controller&apos;s model and serial number would, as the object of &quot;send to&quot;, &quot;save to&quot;, &quot;write to&quot;, &quot;calibrate&quot; (German: accusative, &quot;den Regler&quot;).</extracomment>
        <translation>den Regler</translation>
    </message>
</context>
<context>
    <name>DurableAppend</name>
    <message>
        <location filename="../../src/files/DurableAppend.cpp" line="+22"/>
        <source>The file could not be written to the disk.</source>
        <translation>Die Datei konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <location filename="../../src/history/History.cpp" line="+113"/>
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
    <name>OutputCalibration</name>
    <message>
        <location filename="../../src/service/OutputCalibration.cpp" line="+19"/>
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
        <location filename="../../src/params/ParameterExchange.cpp" line="+11"/>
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
        <location filename="../../src/history/Recorder.h" line="+33"/>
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
        <translation>WEI&amp;TER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PA&amp;USE</source>
        <extracomment>The pause button of the main window, in capitals.</extracomment>
        <translation>HAL&amp;T</translation>
    </message>
</context>
<context>
    <name>ReportChartWidget</name>
    <message>
        <location filename="../../src/history/ReportChartWidget.cpp" line="+15"/>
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
    <name>SetupAccess</name>
    <message>
        <location filename="../../src/service/SetupAccess.cpp" line="+13"/>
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
    <name>WriteTarget</name>
    <message>
        <location filename="../../src/files/WriteTarget.cpp" line="+14"/>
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
        <location filename="../../src/service/frmCalOut.cpp" line="+24"/>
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
    <name>frmHistory</name>
    <message>
        <location filename="../../src/history/frmHistory.cpp" line="+42"/>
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
        <location filename="../../src/history/Report.cpp" line="+43"/>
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
        <location filename="../../src/history/ReportExport.cpp" line="+50"/>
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
    <name>frmParameters</name>
    <message>
        <location filename="../../src/params/frmParameters.cpp" line="+94"/>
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
        <location filename="../../src/params/ParameterFile.cpp" line="+143"/>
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
        <location filename="../../src/params/ParameterForm.cpp" line="+30"/>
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
        <location filename="../../src/params/ParameterForm.h" line="+57"/>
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
        <location filename="../../src/params/ParameterReview.cpp" line="+59"/>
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
</TS>
