<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>SaveDocument</name>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Prompt Text</source>
        <translation>Dateiname:</translation>
    </message>
</context>
<context>
    <name>TemplateFiles</name>
    <message>
        <source>Select Template File</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Select one file</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Prompt Text</source>
        <translation>Dateiname:</translation>
    </message>
</context>
<context>
    <name>TemplateWarning</name>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Datei: %1
Grund: %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Tesselo is a free software programme. Anyone can use this software.</source>
        <translation>Tesselo ist freie Software. Jeder darf dieses Programm benutzen.</translation>
    </message>
    <message>
        <source>However, the creation of software and the maintenance of a website for the downlod is not free of charge.</source>
        <translation>Die Entwicklung der Software und der Betrieb einer Website zum Herunterladen kosten jedoch Geld.</translation>
    </message>
    <message>
        <source>If you use the programme regularly, I would be very happy to receive a small donation.</source>
        <translation>Wenn Sie das Programm regelmäßig nutzen, freue ich mich sehr über eine kleine Spende.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tesselo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmMainWindow</name>
    <message>
        <source>The default template cannot be read. The form starts empty.</source>
        <translation>Die Standardvorlage kann nicht gelesen werden. Das Formular beginnt leer.</translation>
    </message>
    <message>
        <source>You current values will be lost.</source>
        <translation>Ihre aktuellen Eingaben gehen verloren.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load Template…</source>
        <translation>Vorlage laden…</translation>
    </message>
    <message>
        <source>Save Template…</source>
        <translation>Vorlage speichern…</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Als Standard sichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Tesselo</source>
        <translation>Über Tesselo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Test 1</source>
        <translation>Test 1</translation>
    </message>
    <message>
        <source>Test 2</source>
        <translation>Test 2</translation>
    </message>
    <message>
        <source>Test 3</source>
        <translation>Test 3</translation>
    </message>
    <message>
        <source>SubMenu</source>
        <translation>Untermenü</translation>
    </message>
    <message>
        <source>SubMenu Test 1</source>
        <translation>Untermenü Test 1</translation>
    </message>
    <message>
        <source>SubMenu Test 2</source>
        <translation>Untermenü Test 2</translation>
    </message>
    <message>
        <source>SubMenu Test 3</source>
        <translation>Untermenü Test 3</translation>
    </message>
    <message>
        <source>The template cannot be read. The form is unchanged.</source>
        <translation>Die Vorlage kann nicht gelesen werden. Das Formular bleibt unverändert.</translation>
    </message>
    <message>
        <source>The template could not be saved.</source>
        <translation>Die Vorlage konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The certificate could not be saved.</source>
        <translation>Der Herkunftsnachweis konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The certificate was saved, but no PDF viewer opened it.</source>
        <translation>Der Herkunftsnachweis wurde gespeichert, aber kein PDF-Betrachter hat ihn geöffnet.</translation>
    </message>
    <message>
        <source>No program is set up to open PDF files. Open the file with a PDF viewer of your choice.</source>
        <translation>Es ist kein Programm zum Öffnen von PDF-Dateien eingerichtet. Öffnen Sie die Datei mit einem PDF-Betrachter Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation>Alle Felder leeren</translation>
    </message>
    <message>
        <source>Do you want to clear all fields?</source>
        <translation>Möchten Sie alle Felder leeren?</translation>
    </message>
    <message>
        <source>Load Test Values</source>
        <translation>Testwerte laden</translation>
    </message>
    <message>
        <source>Do you want to load the Test Values?</source>
        <translation>Möchten Sie die Testwerte laden?</translation>
    </message>
    <message>
        <source>Address of new Owner</source>
        <translation>Anschrift des neuen Halters</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Address of previous Owner</source>
        <translation>Anschrift des bisherigen Halters</translation>
    </message>
    <message>
        <source>Scientific Name</source>
        <translation>Wiss. Name</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Trivialname</translation>
    </message>
    <message>
        <source>Quantity/Sex:</source>
        <translation>Anz./Geschl.:</translation>
    </message>
    <message>
        <source>Test Button</source>
        <translation>Testknopf</translation>
    </message>
    <message>
        <source>males:</source>
        <translation>männl.</translation>
    </message>
    <message>
        <source>females:</source>
        <translation>weibl.</translation>
    </message>
    <message>
        <source>unkown:</source>
        <translation>unbek.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Certificate No</source>
        <translation>Dokument-Nr.</translation>
    </message>
    <message>
        <source>Stockbook No</source>
        <translation>Bestands-Nr.</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Kennzeichnung</translation>
    </message>
    <message>
        <source>Menue</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Marking method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Individual No</source>
        <translation>Einzeltier-Nr.</translation>
    </message>
    <message>
        <source>specific characteristics</source>
        <translation>Besondere Merkmale</translation>
    </message>
    <message>
        <source>Parents</source>
        <translation>Elterntiere</translation>
    </message>
    <message>
        <source>stockbook No</source>
        <translation>Bestands-Nr.</translation>
    </message>
    <message>
        <source>markings</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>not possible</source>
        <translation>nicht möglich</translation>
    </message>
    <message>
        <source>male</source>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>female</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Adress of Breeder</source>
        <translation>Anschrift Züchter</translation>
    </message>
    <message>
        <source>Date of acquisition</source>
        <translation>Erworben am</translation>
    </message>
    <message>
        <source>Country of Origin</source>
        <translation>Herkunftsland</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Permit No of Import</source>
        <translation>Genehmigungs-Nr.</translation>
    </message>
    <message>
        <source>Date of Import</source>
        <translation>Einfuhrdatum</translation>
    </message>
    <message>
        <source>acquired by myself</source>
        <translation>von mir selbst erworben</translation>
    </message>
    <message>
        <source>acquired by previous Owner</source>
        <translation>vom Vorbesitzer erworben</translation>
    </message>
    <message>
        <source>in captivity since</source>
        <translation>gehalten seit</translation>
    </message>
    <message>
        <source>Adress of previous Owner</source>
        <translation>Anschrift des Vorbesitzers</translation>
    </message>
    <message>
        <source>remarks</source>
        <translation>Vermerk</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>set today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Preview PDF</source>
        <translation>PDF-Vorschau</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Test Values</source>
        <translation>Testwerte</translation>
    </message>
    <message>
        <source>Clear Fields</source>
        <translation>Felder leeren</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>unkown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Captive Bred</source>
        <translation>Nachzucht</translation>
    </message>
    <message>
        <source>Farm Bred</source>
        <translation>Farmzucht</translation>
    </message>
    <message>
        <source>Wild Cought</source>
        <translation>Wildfang</translation>
    </message>
    <message>
        <source>This/These animal(s) were bred and born in captivity by myself</source>
        <translation>Diese(s) Tier(e) wurde(n) von mir in menschlicher Obhut gezüchtet</translation>
    </message>
    <message>
        <source>This/These animal(s) were bred and born in captivity by following person</source>
        <translation>Diese(s) Tier(e) wurde(n) von folgender Person gezüchtet</translation>
    </message>
    <message>
        <source>This/These animal(s) were legal imported</source>
        <translation>Diese(s) Tier(e) wurde(n) legal eingeführt</translation>
    </message>
    <message>
        <source>This/These animal(s) were acquired before this species were protected</source>
        <translation>Diese(s) Tier(e) wurde(n) erworben, bevor die Art geschützt war</translation>
    </message>
    <message>
        <source>marking not possible</source>
        <translation>Kennzeichnung nicht möglich</translation>
    </message>
    <message>
        <source>Photo Documentation</source>
        <translation>Fotodokumentation</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
</context>
<context>
    <name>frmSetting</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmWorker</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>o. Titel</translation>
    </message>
</context>
</TS>
