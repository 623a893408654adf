<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tesselo is free software: anyone may use, share and change it (GNU GPL, version 3 or later).</source>
        <translation>Tesselo ist freie Software: Jeder darf sie benutzen, weitergeben und verändern (GNU GPL, Version 3 oder später).</translation>
    </message>
    <message>
        <source>Making and maintaining software costs money. If you use Tesselo regularly, we would be glad of a small donation.</source>
        <translation>Software zu entwickeln und zu pflegen kostet Geld. Wenn Sie Tesselo regelmäßig nutzen, freuen wir uns über eine kleine Spende.</translation>
    </message>
    <message>
        <source>© %1 The Tesselo Developers</source>
        <translation>© %1 Die Tesselo-Entwickler</translation>
    </message>
    <message>
        <source>Page font: Arimo, SIL Open Font License 1.1</source>
        <translation>Schrift der Seite: Arimo, SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>About Tesselo</source>
        <translation>Über Tesselo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>AddressAreaGuard</name>
    <message>
        <source>An address holds four lines of 40 characters.</source>
        <translation>Eine Anschrift hat vier Zeilen zu je 40 Zeichen.</translation>
    </message>
</context>
<context>
    <name>ArrivalChoice</name>
    <message>
        <source>The animals leave from these arrivals (first in, first out is offered; choose other arrivals or other numbers as they are):</source>
        <translation>Die Tiere gehen aus diesen Zugängen ab (vorgeschlagen: zuerst die ältesten; wählen Sie andere Zugänge oder andere Zahlen, wie es war):</translation>
    </message>
    <message>
        <source>Arrivals the animals leave from</source>
        <translation>Zugänge, aus denen die Tiere abgehen</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Still held</source>
        <translation>Noch vorhanden</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>&amp;First In, First Out</source>
        <translation>Ä&amp;lteste zuerst</translation>
    </message>
    <message>
        <source>Taken from arrivals: %1 of %2 leaving.</source>
        <translation>Aus Zugängen entnommen: %1 von %2 abgehenden.</translation>
    </message>
    <message>
        <source>The open arrivals hold no more: the stock goes below zero.</source>
        <translation>Die offenen Zugänge haben nicht mehr: Der Bestand fällt unter null.</translation>
    </message>
</context>
<context>
    <name>CertificateBatch</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>cannot save into &quot;%1&quot;: it is a file, not a folder</source>
        <translation>kann nicht in &quot;%1&quot; speichern: das ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>cannot save into &quot;%1&quot;: the folder cannot be made</source>
        <translation>kann nicht in &quot;%1&quot; speichern: der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>Ordner &quot;%1&quot; angelegt</translation>
    </message>
    <message>
        <source>cannot read the template &quot;%1&quot;: %2</source>
        <translation>kann die Vorlage &quot;%1&quot; nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot save the certificate of &quot;%1&quot; as &quot;%2&quot;: %3</source>
        <translation>kann den Herkunftsnachweis zu &quot;%1&quot; nicht als &quot;%2&quot; speichern: %3</translation>
    </message>
    <message>
        <source>no template given</source>
        <translation>keine Vorlage angegeben</translation>
    </message>
    <message>
        <source>%1 of %2 templates gave no certificate</source>
        <translation>aus %1 von %2 Vorlagen entstand kein Herkunftsnachweis</translation>
    </message>
    <message>
        <source>the certificate &quot;%1&quot; was saved, but the register &quot;%2&quot; could not be updated: %3</source>
        <translation>der Herkunftsnachweis &quot;%1&quot; wurde gespeichert, aber das Register &quot;%2&quot; konnte nicht aktualisiert werden: %3</translation>
    </message>
    <message>
        <source>refused the template &quot;%1&quot;: %2</source>
        <translation>die Vorlage „%1“ wurde abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>CertificateForm</name>
    <message>
        <source>There is no temporary folder for previews.</source>
        <translation>Es gibt keinen temporären Ordner für Vorschauen.</translation>
    </message>
</context>
<context>
    <name>CertificateReceive</name>
    <message>
        <source>no certificate given</source>
        <translation>kein Herkunftsnachweis angegeben</translation>
    </message>
    <message>
        <source>cannot read the certificate &quot;%1&quot;: %2</source>
        <translation>der Herkunftsnachweis „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot record the certificate &quot;%1&quot;: %2</source>
        <translation>der Herkunftsnachweis „%1“ kann nicht eingetragen werden: %2</translation>
    </message>
    <message>
        <source>the certificate &quot;%1&quot; was received before; the stock book holds it once</source>
        <translation>der Herkunftsnachweis „%1“ wurde schon früher empfangen; das Bestandsbuch führt ihn einmal</translation>
    </message>
    <message>
        <source>%1 of %2 certificates were not recorded</source>
        <translation>%1 von %2 Herkunftsnachweisen wurden nicht eingetragen</translation>
    </message>
</context>
<context>
    <name>CertificateTool</name>
    <message>
        <source>Write draft previews instead: &quot;draft&quot; across the page, named tmp&lt;date and time&gt;.pdf.</source>
        <translation>Stattdessen Entwürfe schreiben: &quot;draft&quot; quer über der Seite, benannt tmp&lt;Datum und Uhrzeit&gt;.pdf.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The template files saved with Tesselo.</source>
        <translation>Die mit Tesselo gespeicherten Vorlagendateien.</translation>
    </message>
    <message>
        <source>Try &quot;tesselo-certificate --help&quot;.</source>
        <translation>Mehr dazu: &quot;tesselo-certificate --help&quot;.</translation>
    </message>
    <message>
        <source>templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>TEMPLATE.tslx...</source>
        <translation>VORLAGE.tslx...</translation>
    </message>
    <message>
        <source>no template given</source>
        <translation>keine Vorlage angegeben</translation>
    </message>
    <message>
        <source>Do not record the certificates in the stock book.</source>
        <translation>Die Herkunftsnachweise nicht im Bestandsbuch vermerken.</translation>
    </message>
    <message>
        <source>Record the certificates (PDF files received from the previous owner) in the stock book as arrivals.</source>
        <translation>Die Herkunftsnachweise (vom Vorbesitzer erhaltene PDF-Dateien) als Zugänge ins Bestandsbuch eintragen.</translation>
    </message>
    <message>
        <source>Print the record a certificate (PDF file) carries, as a template.</source>
        <translation>Die Daten eines Herkunftsnachweises (PDF-Datei) als Vorlage ausgeben.</translation>
    </message>
    <message>
        <source>--record reads one certificate</source>
        <translation>--record liest einen einzigen Herkunftsnachweis</translation>
    </message>
    <message>
        <source>no certificate given</source>
        <translation>kein Herkunftsnachweis angegeben</translation>
    </message>
    <message>
        <source>Save the certificates in &lt;folder&gt; (made when missing). Without it, in the current folder. With --stock-book: the PDF file to write.</source>
        <translation>Die Nachweise in &lt;Ordner&gt; speichern (wird bei Bedarf angelegt). Ohne diese Option im aktuellen Ordner. Mit --stock-book: die zu schreibende PDF-Datei.</translation>
    </message>
    <message>
        <source>Write the stock book (PDF) into the file given with -o.</source>
        <translation>Das Bestandsbuch (PDF) in die mit -o angegebene Datei schreiben.</translation>
    </message>
    <message>
        <source>With --stock-book: the first day of the book (yyyy-MM-dd).</source>
        <translation>Mit --stock-book: der erste Tag des Buchs (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>With --stock-book: the last day of the book (yyyy-MM-dd).</source>
        <translation>Mit --stock-book: der letzte Tag des Buchs (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>--from and --to go with --stock-book</source>
        <translation>--from und --to gehören zu --stock-book</translation>
    </message>
    <message>
        <source>--stock-book takes no templates</source>
        <translation>--stock-book nimmt keine Vorlagen</translation>
    </message>
    <message>
        <source>--stock-book needs the file to write: -o FILE.pdf</source>
        <translation>--stock-book braucht die zu schreibende Datei: -o DATEI.pdf</translation>
    </message>
    <message>
        <source>not a day (yyyy-MM-dd): %1</source>
        <translation>kein Tag (JJJJ-MM-TT): %1</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to liegt vor --from</translation>
    </message>
    <message>
        <source>Compare the stock book with a printed one whose last hash (SHA-256) is given.</source>
        <translation>Das Bestandsbuch mit einem gedruckten vergleichen, dessen letzter Hash (SHA-256) angegeben ist.</translation>
    </message>
    <message>
        <source>hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Print the template for handing on the animals of a received certificate (PDF file): you as previous owner, the origin as the animals have it now.</source>
        <translation>Die Vorlage für die Weitergabe der Tiere eines empfangenen Herkunftsnachweises (PDF-Datei) ausgeben: Sie als bisheriger Halter, die Herkunft, wie die Tiere sie jetzt haben.</translation>
    </message>
    <message>
        <source>--check-against goes alone</source>
        <translation>--check-against steht allein</translation>
    </message>
    <message>
        <source>--receive, --record and --pass-on go alone</source>
        <translation>--receive, --record und --pass-on stehen allein</translation>
    </message>
    <message>
        <source>--pass-on reads one certificate</source>
        <translation>--pass-on liest einen Herkunftsnachweis</translation>
    </message>
    <message>
        <source>Writes a certificate of origin (PDF) for each Tesselo template you name, without
opening a window - handy when you hand over a whole clutch at once.

Each certificate is exactly the one you get by loading the template in Tesselo
and pressing &quot;Create PDF&quot;. It is named the same way,
&quot;Certificate_of_Origin – &lt;date&gt; – &lt;new owner&gt;.pdf&quot;, and saved in the current
folder, or in the folder given with -o. A file of that name is replaced. When
two templates of one run give the same name (the same new owner on the same
day), the later certificate is named &quot;... (2).pdf&quot;, &quot;... (3).pdf&quot; and so on,
so no certificate of the run replaces another.

The name of every file written is printed, one a line. A template that cannot
be read is named with the reason, the others are still written, and the tool
ends with exit status 1. Wrong options end it with exit status 2.

Every certificate (not the drafts) is recorded in the stock book that Tesselo
shows under &quot;Stock Book&quot;, unless --no-register is given. A certificate whose
entry cannot be written is still saved; the tool says why and ends with exit
status 1.

Every certificate carries its record inside the PDF. With --receive, the
certificates you name (received from the previous owner) are recorded in the
stock book as arrivals, each once; a line per certificate gives the file,
species, quantity and sender. With --record, the record of one certificate is
printed as a template. With --pass-on, a received certificate gives the
template for handing its animals on: the keeper of the Settings as previous
owner, no new owner, &quot;bred by myself&quot; of the sender as bred by the sender.

With --stock-book the tool writes the stock book instead: every arrival and
departure of the register in the official model&apos;s columns, one section per
species, as the window&apos;s &quot;Print Stock Book&quot; does, into the file given with -o.
--from and --to (yyyy-MM-dd) choose the days. The tool ends with exit status 1
when the book&apos;s chain check finds an entry changed, removed or inserted, and
names every one on standard error. With --check-against HASH, the book is
compared with a printed one: the hash is the &quot;Last hash&quot; it carries; exit
status 1 when no entry has it or the book before it differs.

With --reports-due the tool lists the arrivals and departures of the stock book
that need a report to the authority and have none, one a line: the entry&apos;s
number, day, kind, species, number by sex and the day it is due. --report
N[,N...] -o FILE writes the report of those entries (&quot;Anzeige nach § 7 Abs. 2
BArtSchV&quot;, always German) and keeps it in the register under the next report
number, as the window does; --stock-report -o FILE writes the report of the
whole stock, of today or of the day given with --day (yyyy-MM-dd). Both take
the keeper and the authority from the Settings.

Examples: tesselo-certificate -o certificates clutch-*.tslx
          tesselo-certificate --receive received/*.pdf
          tesselo-certificate --stock-book --from 2025-01-01 --to 2025-12-31 -o book.pdf
          tesselo-certificate --record certificate.pdf &gt; again.tslx
          tesselo-certificate --pass-on received.pdf &gt; hand-on.tslx
          tesselo-certificate --report 7,8 -o report.pdf</source>
        <translation>Schreibt für jede genannte Tesselo-Vorlage einen Herkunftsnachweis (PDF), ohne
ein Fenster zu öffnen - praktisch, wenn Sie ein ganzes Gelege auf einmal abgeben.

Jeder Nachweis ist genau der, den Sie erhalten, wenn Sie die Vorlage in Tesselo
laden und &quot;PDF erstellen&quot; drücken. Er wird genauso benannt,
&quot;Certificate_of_Origin – &lt;Datum&gt; – &lt;neuer Halter&gt;.pdf&quot;, und im aktuellen Ordner
gespeichert oder in dem mit -o angegebenen Ordner. Eine gleichnamige Datei wird
ersetzt. Ergeben zwei Vorlagen eines Laufs denselben Namen (derselbe neue Halter
am selben Tag), heißt der spätere Nachweis &quot;... (2).pdf&quot;, &quot;... (3).pdf&quot; usw.,
sodass kein Nachweis des Laufs einen anderen ersetzt.

Der Name jeder geschriebenen Datei wird ausgegeben, einer pro Zeile. Eine Vorlage,
die nicht gelesen werden kann, wird mit dem Grund genannt, die anderen werden
trotzdem geschrieben, und das Programm endet mit dem Status 1. Falsche Optionen
beenden es mit dem Status 2.

Jeder Herkunftsnachweis (nicht die Entwürfe) wird im Bestandsbuch vermerkt, das
Tesselo unter &quot;Bestandsbuch&quot; zeigt, sofern nicht --no-register angegeben ist.
Ein Nachweis, dessen Eintrag nicht geschrieben werden kann, wird trotzdem
gespeichert; das Programm nennt den Grund und endet mit dem Status 1.

Jeder Herkunftsnachweis trägt seinen Datensatz im PDF. Mit --receive werden die
genannten Nachweise (vom vorigen Halter erhalten) im Bestandsbuch als Zugänge
vermerkt, jeder einmal; eine Zeile je Nachweis nennt Datei, Art, Anzahl und
Absender. Mit --record wird der Datensatz eines Nachweises als Vorlage ausgegeben.
Mit --pass-on ergibt ein empfangener Nachweis die Vorlage für die Weitergabe
seiner Tiere: der Halter aus den Einstellungen als bisheriger Halter, kein
Erwerber, &quot;Eigene Nachzucht&quot; des Absenders als Nachzucht des Absenders.

Mit --stock-book schreibt das Programm stattdessen das Bestandsbuch: jeden Zu- und
Abgang des Registers in den Spalten des amtlichen Musters, einen Abschnitt je Art,
wie &quot;Bestandsbuch drucken&quot; im Fenster, in die mit -o angegebene Datei.
--from und --to (JJJJ-MM-TT) wählen die Tage. Das Programm endet mit dem Status 1,
wenn die Prüfung der Hash-Kette einen geänderten, entfernten oder eingefügten
Eintrag findet, und nennt jeden auf der Standardfehlerausgabe. Mit
--check-against HASH wird das Buch mit einem gedruckten verglichen: der Hash ist
der &quot;Letzte Hash&quot;, den es trägt; Status 1, wenn kein Eintrag ihn hat oder das
Buch davor abweicht.

Mit --reports-due listet das Programm die Zu- und Abgänge des Bestandsbuchs, die
der Behörde anzuzeigen sind und noch keine Anzeige haben, einen pro Zeile: Nummer,
Tag, Art des Eintrags, Tierart, Anzahl nach Geschlecht und der Tag, bis zu dem die
Anzeige fällig ist. --report N[,N...] -o DATEI schreibt die Anzeige dieser Einträge
(&quot;Anzeige nach § 7 Abs. 2 BArtSchV&quot;, immer deutsch) und bewahrt sie im Register
unter der nächsten Anzeigennummer auf, wie das Fenster; --stock-report -o DATEI
schreibt die Anzeige des ganzen Bestands, von heute oder vom mit --day angegebenen
Tag (JJJJ-MM-TT). Beide nehmen Halter und Behörde aus den Einstellungen.

Beispiele: tesselo-certificate -o nachweise gelege-*.tslx
           tesselo-certificate --receive erhalten/*.pdf
           tesselo-certificate --stock-book --from 2025-01-01 --to 2025-12-31 -o buch.pdf
           tesselo-certificate --record nachweis.pdf &gt; wieder.tslx
           tesselo-certificate --pass-on erhalten.pdf &gt; weitergeben.tslx
           tesselo-certificate --report 7,8 -o anzeige.pdf</translation>
    </message>
    <message>
        <source>List the entries of the stock book that need a report to the authority and have none.</source>
        <translation>Die Einträge des Bestandsbuchs auflisten, die der Behörde anzuzeigen sind und noch keine Anzeige haben.</translation>
    </message>
    <message>
        <source>Write the report to the authority of the stock book&apos;s entries &lt;numbers&gt; (separated by commas) into the file given with -o, and keep it.</source>
        <translation>Die Anzeige an die Behörde zu den Einträgen &lt;numbers&gt; des Bestandsbuchs (durch Kommas getrennt) in die mit -o angegebene Datei schreiben und aufbewahren.</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Write the report of the whole stock to the authority into the file given with -o, and keep it.</source>
        <translation>Die Anzeige des ganzen Bestands an die Behörde in die mit -o angegebene Datei schreiben und aufbewahren.</translation>
    </message>
    <message>
        <source>With --stock-report: the day of the stock (yyyy-MM-dd); without it, today.</source>
        <translation>Mit --stock-report: der Tag des Bestands (JJJJ-MM-TT); ohne ihn heute.</translation>
    </message>
    <message>
        <source>--reports-due, --report and --stock-report go alone</source>
        <translation>--reports-due, --report und --stock-report stehen allein</translation>
    </message>
    <message>
        <source>--day goes with --stock-report</source>
        <translation>--day gehört zu --stock-report</translation>
    </message>
    <message>
        <source>--reports-due prints its list; it takes no -o</source>
        <translation>--reports-due gibt seine Liste aus; es nimmt kein -o</translation>
    </message>
    <message>
        <source>a report needs the file to write: -o FILE.pdf</source>
        <translation>eine Anzeige braucht die zu schreibende Datei: -o DATEI.pdf</translation>
    </message>
    <message>
        <source>not a list of entry numbers: %1</source>
        <translation>keine Liste von Eintragsnummern: %1</translation>
    </message>
</context>
<context>
    <name>ChooseArrivalsDialog</name>
    <message>
        <source>Choose Arrivals</source>
        <translation>Zugänge wählen</translation>
    </message>
    <message>
        <source>Entry %1 of %2: %3 %4 (%5).</source>
        <translation>Eintrag %1 vom %2: %3 %4 (%5).</translation>
    </message>
    <message>
        <source>The entry is not changed: Tesselo cancels it and writes it again with the arrivals chosen, and the book shows both.</source>
        <translation>Der Eintrag wird nicht geändert: Tesselo storniert ihn und schreibt ihn mit den gewählten Zugängen neu; das Buch zeigt beide.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These are the arrivals the departure already takes from.</source>
        <translation>Aus diesen Zugängen geht der Abgang bereits ab.</translation>
    </message>
</context>
<context>
    <name>DeveloperTestWindow</name>
    <message>
        <source>Developer Tests</source>
        <translation>Entwicklertests</translation>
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
<context>
    <name>Dialogs</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>A file with the same name already exists in “%1”. Replacing it will overwrite its contents.</source>
        <translation>In „%1“ gibt es bereits eine Datei mit diesem Namen. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A question box&apos;s Cancel, with its Alt letter.</extracomment>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>DonationPicture</name>
    <message>
        <source>:/image</source>
        <comment>Resource name of the donation picture in this language</comment>
        <translation>:/image_de</translation>
    </message>
</context>
<context>
    <name>DueReportsModel</name>
    <message>
        <source>Arrival</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Abgang</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Berichtigung</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>überfällig seit %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Tierart</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
</context>
<context>
    <name>EnvelopeTexts</name>
    <message>
        <source>the embedded record is not valid JSON</source>
        <translation>die eingebetteten Daten sind kein gültiges JSON</translation>
    </message>
    <message>
        <source>the embedded file is not a Tesselo certificate record</source>
        <translation>die eingebettete Datei enthält keine Daten eines Tesselo-Herkunftsnachweises</translation>
    </message>
    <message>
        <source>the record&apos;s format version is missing</source>
        <translation>die Formatversion der Daten fehlt</translation>
    </message>
    <message>
        <source>the record was written by a newer version of Tesselo</source>
        <translation>die Daten wurden von einer neueren Version von Tesselo geschrieben</translation>
    </message>
    <message>
        <source>the record has no valid certificate id</source>
        <translation>die Daten haben keine gültige Kennung des Nachweises</translation>
    </message>
    <message>
        <source>the record has no valid date of issue</source>
        <translation>die Daten haben kein gültiges Ausstellungsdatum</translation>
    </message>
    <message>
        <source>the certificate&apos;s record is missing</source>
        <translation>die Daten des Nachweises fehlen</translation>
    </message>
    <message>
        <source>the record does not say whether it is a draft: &quot;Draft&quot; is neither true nor false</source>
        <translation>die Daten sagen nicht, ob sie ein Entwurf sind: &quot;Draft&quot; ist weder true noch false</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>the new owner&apos;s name</source>
        <translation>der Name des Erwerbers</translation>
    </message>
    <message>
        <source>the new owner&apos;s address</source>
        <translation>die Anschrift des Erwerbers</translation>
    </message>
    <message>
        <source>the previous owner&apos;s name</source>
        <translation>der Name des Abgebers</translation>
    </message>
    <message>
        <source>the previous owner&apos;s address</source>
        <translation>die Anschrift des Abgebers</translation>
    </message>
    <message>
        <source>the scientific name</source>
        <translation>der wissenschaftliche Name</translation>
    </message>
    <message>
        <source>the common name</source>
        <translation>der deutsche Name</translation>
    </message>
    <message>
        <source>the age</source>
        <translation>das Alter</translation>
    </message>
    <message>
        <source>the size</source>
        <translation>die Größe</translation>
    </message>
    <message>
        <source>the weight</source>
        <translation>das Gewicht</translation>
    </message>
    <message>
        <source>the certificate number</source>
        <translation>die Dokument-Nr.</translation>
    </message>
    <message>
        <source>the stock-book number</source>
        <translation>die Bestandsbuch-Nr.</translation>
    </message>
    <message>
        <source>the individual number</source>
        <translation>die Einzeltier-Nr.</translation>
    </message>
    <message>
        <source>the specific characteristics</source>
        <translation>die besonderen Merkmale</translation>
    </message>
    <message>
        <source>the male parent&apos;s stock-book number</source>
        <translation>die Bestandsbuch-Nr. des Vatertiers</translation>
    </message>
    <message>
        <source>the male parent&apos;s marking</source>
        <translation>die Kennzeichnung des Vatertiers</translation>
    </message>
    <message>
        <source>the female parent&apos;s stock-book number</source>
        <translation>die Bestandsbuch-Nr. des Muttertiers</translation>
    </message>
    <message>
        <source>the female parent&apos;s marking</source>
        <translation>die Kennzeichnung des Muttertiers</translation>
    </message>
    <message>
        <source>the breeder&apos;s address</source>
        <translation>die Anschrift des Züchters</translation>
    </message>
    <message>
        <source>the date of acquisition</source>
        <translation>das Erwerbsdatum</translation>
    </message>
    <message>
        <source>the country of origin</source>
        <translation>das Herkunftsland</translation>
    </message>
    <message>
        <source>the import permit number</source>
        <translation>die Einfuhrgenehmigungs-Nr.</translation>
    </message>
    <message>
        <source>the date of import</source>
        <translation>das Einfuhrdatum</translation>
    </message>
    <message>
        <source>the date since when the animals are held</source>
        <translation>das Datum, seit dem die Tiere gehalten werden</translation>
    </message>
    <message>
        <source>the previous owner&apos;s address (held before protection)</source>
        <translation>die Anschrift des Vorbesitzers (Altbestand)</translation>
    </message>
    <message>
        <source>the remarks</source>
        <translation>die Bemerkungen</translation>
    </message>
    <message>
        <source>the place</source>
        <translation>der Ort</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>das Datum</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>:/guide/guide_en.html</source>
        <comment>Resource name of the guide in this language</comment>
        <translation>:/guide/guide_de.html</translation>
    </message>
    <message>
        <source>Tesselo Help</source>
        <translation>Tesselo-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>JsonDepth</name>
    <message>
        <source>the text nests deeper than %1 levels</source>
        <translation>der Text ist tiefer als %1 Ebenen verschachtelt</translation>
    </message>
</context>
<context>
    <name>JsonErrorText</name>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (Zeile %1, Spalte %2)</translation>
    </message>
    <message>
        <source>the text ends too early</source>
        <translation>der Text endet zu früh</translation>
    </message>
    <message>
        <source>the text is not in UTF-8</source>
        <translation>der Text ist nicht in UTF-8</translation>
    </message>
    <message>
        <source>a text holds a control character</source>
        <translation>ein Text enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a text holds a broken \u escape</source>
        <translation>ein Text enthält eine fehlerhafte \u-Folge</translation>
    </message>
    <message>
        <source>a number is written wrongly</source>
        <translation>eine Zahl ist falsch geschrieben</translation>
    </message>
    <message>
        <source>more text follows the end</source>
        <translation>nach dem Ende folgt weiterer Text</translation>
    </message>
    <message>
        <source>the text is not written as JSON</source>
        <translation>der Text ist nicht als JSON geschrieben</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>eine Zahl ist zu groß</translation>
    </message>
    <message>
        <source>a value is of the wrong kind</source>
        <translation>ein Wert hat die falsche Art</translation>
    </message>
    <message>
        <source>the text cannot be read as JSON</source>
        <translation>der Text lässt sich nicht als JSON lesen</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is written in %1, not in UTF-8</source>
        <translation>die Datei ist in %1 geschrieben, nicht in UTF-8</translation>
    </message>
</context>
<context>
    <name>KeeperPage</name>
    <message>
        <source>Keeper</source>
        <translation>Halter</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Anschrift:</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>Or&amp;t:</translation>
    </message>
    <message>
        <source>P&amp;hone by day:</source>
        <translation>&amp;Telefon tagsüber:</translation>
    </message>
    <message>
        <source>&amp;E-mail:</source>
        <translation>&amp;E-Mail:</translation>
    </message>
    <message>
        <source>Keep&amp;ing location:</source>
        <translation>Haltungsort, falls a&amp;bweichend:</translation>
    </message>
    <message>
        <source>(not chosen)</source>
        <translation>(nicht gewählt)</translation>
    </message>
    <message>
        <source>Private keeping</source>
        <translation>Private Haltung</translation>
    </message>
    <message>
        <source>Breeding</source>
        <translation>Zucht</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Gewerblich</translation>
    </message>
    <message>
        <source>P&amp;urpose:</source>
        <translation>&amp;Zweck:</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Behörde</translation>
    </message>
    <message>
        <source>&amp;Land:</source>
        <translation>B&amp;undesland:</translation>
    </message>
    <message>
        <source>Au&amp;thority:</source>
        <translation>Behör&amp;de:</translation>
    </message>
    <message>
        <source>Its add&amp;ress:</source>
        <translation>Deren Anschr&amp;ift:</translation>
    </message>
    <message>
        <source>Its e-m&amp;ail:</source>
        <translation>Deren E-Mai&amp;l:</translation>
    </message>
    <message>
        <source>Your re&amp;ference:</source>
        <translation>Ihr A&amp;ktenzeichen:</translation>
    </message>
    <message>
        <source>Days for a rep&amp;ort:</source>
        <translation>&amp;Frist für Anzeigen (Tage):</translation>
    </message>
    <message>
        <source>The keeper issues every certificate, keeps the stock book and signs the reports to the authority, which are always in German.</source>
        <translation>Der Halter stellt jeden Herkunftsnachweis aus, führt das Bestandsbuch und unterschreibt die Anzeigen an die Behörde, die immer deutsch sind.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The default template cannot be read. The form starts empty.</source>
        <translation>Die Standardvorlage kann nicht gelesen werden. Das Formular beginnt leer.</translation>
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
        <translation>Als Standard speichern</translation>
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
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Scientific Name</source>
        <translation>Wissenschaftl. Name</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Deutscher Name</translation>
    </message>
    <message>
        <source>Quantity/Sex:</source>
        <translation>Anz./Geschl.:</translation>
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
        <translation>Bestandsbuch-Nr.</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Kennzeichnung</translation>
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
        <source>Specific characteristics</source>
        <translation>Besondere Merkmale</translation>
    </message>
    <message>
        <source>Parents</source>
        <translation>Elterntiere</translation>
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
        <source>in captivity since</source>
        <translation>Gehalten seit</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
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
        <source>Name of the new owner</source>
        <comment>screen reader</comment>
        <translation>Name des Erwerbers</translation>
    </message>
    <message>
        <source>Address of the new owner</source>
        <comment>screen reader</comment>
        <translation>Anschrift des Erwerbers</translation>
    </message>
    <message>
        <source>Name of the previous owner</source>
        <comment>screen reader</comment>
        <translation>Name des Abgebers</translation>
    </message>
    <message>
        <source>Address of the previous owner</source>
        <comment>screen reader</comment>
        <translation>Anschrift des Abgebers</translation>
    </message>
    <message>
        <source>Scientific name</source>
        <comment>screen reader</comment>
        <translation>Wissenschaftlicher Name</translation>
    </message>
    <message>
        <source>Common name</source>
        <comment>screen reader</comment>
        <translation>Deutscher Name</translation>
    </message>
    <message>
        <source>more males</source>
        <comment>screen reader</comment>
        <translation>ein Männchen mehr</translation>
    </message>
    <message>
        <source>fewer males</source>
        <comment>screen reader</comment>
        <translation>ein Männchen weniger</translation>
    </message>
    <message>
        <source>more females</source>
        <comment>screen reader</comment>
        <translation>ein Weibchen mehr</translation>
    </message>
    <message>
        <source>fewer females</source>
        <comment>screen reader</comment>
        <translation>ein Weibchen weniger</translation>
    </message>
    <message>
        <source>more of unknown sex</source>
        <comment>screen reader</comment>
        <translation>ein Tier unbekannten Geschlechts mehr</translation>
    </message>
    <message>
        <source>fewer of unknown sex</source>
        <comment>screen reader</comment>
        <translation>ein Tier unbekannten Geschlechts weniger</translation>
    </message>
    <message>
        <source>males</source>
        <comment>screen reader</comment>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>females</source>
        <comment>screen reader</comment>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>unknown sex</source>
        <comment>screen reader</comment>
        <translation>unbekanntes Geschlecht</translation>
    </message>
    <message>
        <source>Age</source>
        <comment>screen reader</comment>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>screen reader</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <comment>screen reader</comment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Certificate No</source>
        <comment>screen reader</comment>
        <translation>Dokument-Nr.</translation>
    </message>
    <message>
        <source>Stockbook No</source>
        <comment>screen reader</comment>
        <translation>Bestandsbuch-Nr.</translation>
    </message>
    <message>
        <source>Developer menu</source>
        <comment>screen reader</comment>
        <translation>Entwicklermenü</translation>
    </message>
    <message>
        <source>Marking method</source>
        <comment>screen reader</comment>
        <translation>Kennzeichnungsart</translation>
    </message>
    <message>
        <source>Individual No</source>
        <comment>screen reader</comment>
        <translation>Einzeltier-Nr.</translation>
    </message>
    <message>
        <source>Specific characteristics</source>
        <comment>screen reader</comment>
        <translation>Besondere Merkmale</translation>
    </message>
    <message>
        <source>Origin of the animals</source>
        <comment>screen reader</comment>
        <translation>Herkunft der Tiere</translation>
    </message>
    <message>
        <source>Marking of the parents not possible</source>
        <comment>screen reader</comment>
        <translation>Kennzeichnung der Elterntiere nicht möglich</translation>
    </message>
    <message>
        <source>Stockbook No of the male parent</source>
        <comment>screen reader</comment>
        <translation>Bestandsbuch-Nr. des Vatertiers</translation>
    </message>
    <message>
        <source>Markings of the male parent</source>
        <comment>screen reader</comment>
        <translation>Kennzeichen des Vatertiers</translation>
    </message>
    <message>
        <source>Stockbook No of the female parent</source>
        <comment>screen reader</comment>
        <translation>Bestandsbuch-Nr. des Muttertiers</translation>
    </message>
    <message>
        <source>Markings of the female parent</source>
        <comment>screen reader</comment>
        <translation>Kennzeichen des Muttertiers</translation>
    </message>
    <message>
        <source>Address of the breeder</source>
        <comment>screen reader</comment>
        <translation>Anschrift des Züchters</translation>
    </message>
    <message>
        <source>Date of acquisition</source>
        <comment>screen reader</comment>
        <translation>Erwerbsdatum</translation>
    </message>
    <message>
        <source>Country of origin</source>
        <comment>screen reader</comment>
        <translation>Herkunftsland</translation>
    </message>
    <message>
        <source>Source of the imported animals</source>
        <comment>screen reader</comment>
        <translation>Herkunft der eingeführten Tiere</translation>
    </message>
    <message>
        <source>Permit No of import</source>
        <comment>screen reader</comment>
        <translation>Einfuhrgenehmigungs-Nr.</translation>
    </message>
    <message>
        <source>Date of import</source>
        <comment>screen reader</comment>
        <translation>Einfuhrdatum</translation>
    </message>
    <message>
        <source>Acquired before protection by</source>
        <comment>screen reader</comment>
        <translation>Vor der Unterschutzstellung erworben von</translation>
    </message>
    <message>
        <source>In captivity since</source>
        <comment>screen reader</comment>
        <translation>In Menschenobhut gehalten seit</translation>
    </message>
    <message>
        <source>Source of the animals kept before protection</source>
        <comment>screen reader</comment>
        <translation>Herkunft der Tiere aus Altbestand</translation>
    </message>
    <message>
        <source>Address of the owner before protection</source>
        <comment>screen reader</comment>
        <translation>Anschrift des Vorbesitzers</translation>
    </message>
    <message>
        <source>Remarks</source>
        <comment>screen reader</comment>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>screen reader</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>screen reader</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The template cannot be read. The form opens as usual.</source>
        <translation>Die Vorlage kann nicht gelesen werden. Das Formular öffnet sich wie gewohnt.</translation>
    </message>
    <message>
        <source>Your current values will be lost.</source>
        <translation>Ihre aktuellen Eingaben gehen verloren.</translation>
    </message>
    <message>
        <source>Create PDF…</source>
        <translation>PDF erstellen…</translation>
    </message>
    <message>
        <source>Tesselo Help</source>
        <translation>Tesselo-Hilfe</translation>
    </message>
    <message>
        <source>Address of New Owner</source>
        <translation>Anschrift des Erwerbers</translation>
    </message>
    <message>
        <source>Address of Previous Owner</source>
        <translation>Anschrift des Abgebers</translation>
    </message>
    <message>
        <source>Test &amp;Button</source>
        <translation>Test&amp;knopf</translation>
    </message>
    <message>
        <source>unknown:</source>
        <translation>unbek.</translation>
    </message>
    <message>
        <source>Me&amp;nu</source>
        <translation>&amp;Testmenü</translation>
    </message>
    <message>
        <source>Address of Breeder</source>
        <translation>Anschrift des Züchters</translation>
    </message>
    <message>
        <source>acquired by previous owner</source>
        <translation>vom Vorbesitzer erworben</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>He&amp;ute</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Load Template</source>
        <translation>&amp;Vorlage laden</translation>
    </message>
    <message>
        <source>Pre&amp;view PDF</source>
        <translation>PDF-Vor&amp;schau</translation>
    </message>
    <message>
        <source>&amp;Create PDF</source>
        <translation>PDF &amp;erstellen</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Beende&amp;n</translation>
    </message>
    <message>
        <source>Test Val&amp;ues</source>
        <translation>&amp;Testwerte</translation>
    </message>
    <message>
        <source>Clear F&amp;ields</source>
        <translation>Felder &amp;leeren</translation>
    </message>
    <message>
        <source>Setti&amp;ngs</source>
        <translation>Einstellun&amp;gen</translation>
    </message>
    <message>
        <source>Save as &amp;Default</source>
        <translation>Als Standard s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Save Template</source>
        <translation>Vorlage spei&amp;chern</translation>
    </message>
    <message>
        <source>Save the form as a template first?</source>
        <translation>Das Formular zuerst als Vorlage speichern?</translation>
    </message>
    <message>
        <source>The form has changes that were not saved or issued. Without saving, they are lost.</source>
        <translation>Das Formular enthält Änderungen, die weder gespeichert noch ausgestellt wurden. Ohne Speichern gehen sie verloren.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Tesselo was ended while the form held changes that were not saved. Do you want to restore that form?</source>
        <translation>Tesselo wurde beendet, als das Formular ungespeicherte Änderungen enthielt. Möchten Sie dieses Formular wiederherstellen?</translation>
    </message>
    <message>
        <source>Otherwise the form starts as usual and the kept form is discarded.</source>
        <translation>Sonst beginnt das Formular wie gewohnt, und das aufbewahrte Formular wird verworfen.</translation>
    </message>
    <message>
        <source>– marking not possible –</source>
        <translation>– Kennzeichnung nicht möglich –</translation>
    </message>
    <message>
        <source>Receive Certificate…</source>
        <translation>Herkunftsnachweis empfangen…</translation>
    </message>
    <message>
        <source>Stock Book…</source>
        <translation>Bestandsbuch…</translation>
    </message>
    <message>
        <source>no new owner</source>
        <translation>keinen Erwerber</translation>
    </message>
    <message>
        <source>no species</source>
        <translation>keine Art</translation>
    </message>
    <message>
        <source>no animals</source>
        <translation>keine Tiere</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>keinen Ort</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The form has %1. Create it anyway?</source>
        <translation>Das Formular hat %1. Trotzdem erstellen?</translation>
    </message>
    <message>
        <source>A certificate of origin names the animals, whom they go to, and where and when they were handed over.</source>
        <translation>Ein Herkunftsnachweis nennt die Tiere, den, der sie erhält, und wo und wann sie übergeben wurden.</translation>
    </message>
    <message>
        <source>The date belongs to the place: fill in the place first.</source>
        <translation>Das Datum gehört zum Ort: bitte zuerst den Ort eintragen.</translation>
    </message>
    <message>
        <source>The certificate was not created.</source>
        <translation>Der Herkunftsnachweis wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>The stock book holds no %1.</source>
        <translation>Das Bestandsbuch enthält keine %1.</translation>
    </message>
    <message>
        <source>The stock book holds %1 of %2 (males, females, unknown), fewer than the certificate hands on (%3).</source>
        <translation>Das Bestandsbuch enthält %1 %2 (Männchen, Weibchen, unbekannt), weniger als der Herkunftsnachweis weitergibt (%3).</translation>
    </message>
    <message>
        <source>Record the arrival of the animals first (own breeding is filled in), or issue the certificate anyway: the stock then shows below zero.</source>
        <translation>Tragen Sie zuerst den Zugang der Tiere ein (eigene Nachzucht ist vorausgefüllt), oder stellen Sie den Herkunftsnachweis trotzdem aus: Der Bestand steht dann unter null.</translation>
    </message>
    <message>
        <source>Record Arrival First…</source>
        <translation>Zuerst Zugang eintragen…</translation>
    </message>
    <message>
        <source>Issue Anyway</source>
        <translation>Trotzdem ausstellen</translation>
    </message>
    <message>
        <source>The stock book cannot be read.</source>
        <translation>Das Bestandsbuch kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PassOn</name>
    <message>
        <source>the new owner is %1, the keeper who issues the certificate; a certificate hands animals on to someone else</source>
        <translation>der Erwerber ist %1, der Halter, der den Herkunftsnachweis ausstellt; ein Herkunftsnachweis gibt Tiere an jemand anderen weiter</translation>
    </message>
</context>
<context>
    <name>PdfDocument</name>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>PickLists</name>
    <message>
        <source>Bred and born in captivity by myself</source>
        <translation>Eigene Nachzucht</translation>
    </message>
    <message>
        <source>Bred and born in captivity by the following person</source>
        <translation>Fremde Nachzucht</translation>
    </message>
    <message>
        <source>Acquired before the species was protected</source>
        <translation>Altbestand (vor der Unterschutzstellung erworben)</translation>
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
    <message>
        <source>Legally imported</source>
        <translation>Rechtmäßig eingeführt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Captive bred</source>
        <translation>Nachzucht</translation>
    </message>
    <message>
        <source>Farm bred</source>
        <translation>Farmzucht</translation>
    </message>
    <message>
        <source>Wild caught</source>
        <translation>Wildfang</translation>
    </message>
</context>
<context>
    <name>PrintStockBookDialog</name>
    <message>
        <source>Print Stock Book</source>
        <translation>Bestandsbuch drucken</translation>
    </message>
    <message>
        <source>Keeper:</source>
        <translation>Halter:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Vom</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrintedHashDialog</name>
    <message>
        <source>Check Against a Printed Book</source>
        <translation>Mit gedrucktem Buch vergleichen</translation>
    </message>
    <message>
        <source>A printed stock book ends with its last hash. Type it as printed: Tesselo finds the entry with that hash and says whether the book up to it is unchanged.</source>
        <translation>Ein gedrucktes Bestandsbuch endet mit seinem letzten Hash. Geben Sie ihn wie gedruckt ein: Tesselo sucht den Eintrag mit diesem Hash und sagt, ob das Buch bis dorthin unverändert ist.</translation>
    </message>
    <message>
        <source>&amp;Last hash (SHA-256):</source>
        <translation>&amp;Letzter Hash (SHA-256):</translation>
    </message>
    <message>
        <source>64 characters, 0–9 and a–f</source>
        <translation>64 Zeichen, 0–9 und a–f</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
</context>
<context>
    <name>ReceiveTexts</name>
    <message>
        <source>the file is damaged or is no PDF</source>
        <translation>die Datei ist beschädigt oder kein PDF</translation>
    </message>
    <message>
        <source>the PDF is encrypted; a certificate from Tesselo never is</source>
        <translation>das PDF ist verschlüsselt; ein Nachweis von Tesselo ist es nie</translation>
    </message>
    <message>
        <source>the PDF holds no Tesselo certificate record</source>
        <translation>das PDF enthält keine Daten eines Tesselo-Herkunftsnachweises</translation>
    </message>
    <message>
        <source>the record in the PDF is larger than 1 MiB</source>
        <translation>die Daten im PDF sind größer als 1 MiB</translation>
    </message>
    <message>
        <source>the PDF holds more than one Tesselo certificate record; a PDF reader may show another one than Tesselo would read</source>
        <translation>das PDF enthält mehr als einmal Daten eines Tesselo-Herkunftsnachweises; ein PDF-Betrachter zeigt womöglich andere, als Tesselo lesen würde</translation>
    </message>
    <message>
        <source>the certificate&apos;s record cannot be read: %1</source>
        <translation>die Daten des Nachweises können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is larger than 20 MiB</source>
        <translation>die Datei ist größer als 20 MiB</translation>
    </message>
    <message>
        <source>it is a draft preview, not an issued certificate; ask the previous owner for the final certificate</source>
        <translation>es ist eine Entwurfsvorschau, kein ausgestellter Nachweis; bitten Sie den Vorbesitzer um den endgültigen Nachweis</translation>
    </message>
    <message>
        <source>this stock book issued the certificate itself (it is one of your departures), so it is no arrival</source>
        <translation>dieses Bestandsbuch hat den Nachweis selbst ausgestellt (er ist einer Ihrer Abgänge), er ist also kein Zugang</translation>
    </message>
</context>
<context>
    <name>ReceiveWindow</name>
    <message>
        <source>The certificate cannot be read. Nothing was recorded.</source>
        <translation>Der Herkunftsnachweis kann nicht gelesen werden. Nichts wurde eingetragen.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Receive Certificate</source>
        <translation>Herkunftsnachweis empfangen</translation>
    </message>
    <message>
        <source>Choose the certificate you received with the animals</source>
        <translation>Wählen Sie den Herkunftsnachweis, den Sie mit den Tieren erhalten haben</translation>
    </message>
    <message>
        <source>Certificate of origin (PDF)</source>
        <translation>Herkunftsnachweis (PDF)</translation>
    </message>
    <message>
        <source>Received Certificate</source>
        <translation>Empfangener Herkunftsnachweis</translation>
    </message>
    <message>
        <source>Species:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Animals:</source>
        <translation>Tiere:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Origin:</source>
        <translation>Herkunft:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Nummern:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Add to Stock Book</source>
        <translation>Ins &amp;Bestandsbuch</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 male(s), %2 female(s), %3 of unknown sex — quantity %4</source>
        <translation>%1 Männchen, %2 Weibchen, %3 unbekannten Geschlechts — Anzahl %4</translation>
    </message>
    <message>
        <source>father: %1</source>
        <translation>Vater: %1</translation>
    </message>
    <message>
        <source>mother: %1</source>
        <translation>Mutter: %1</translation>
    </message>
    <message>
        <source>acquired %1</source>
        <translation>erworben %1</translation>
    </message>
    <message>
        <source>permit %1</source>
        <translation>Genehmigung %1</translation>
    </message>
    <message>
        <source>held since %1</source>
        <translation>gehalten seit %1</translation>
    </message>
    <message>
        <source>certificate no. %1</source>
        <translation>Dokument-Nr. %1</translation>
    </message>
    <message>
        <source>stock book no. %1</source>
        <translation>Bestandsbuch-Nr. %1</translation>
    </message>
    <message>
        <source>individual no. %1</source>
        <translation>Kennzeichen-Nr. %1</translation>
    </message>
    <message>
        <source>Certificate id: %1</source>
        <translation>Kennung des Nachweises: %1</translation>
    </message>
    <message>
        <source>This is a draft preview, not an issued certificate. It cannot be added to the stock book.</source>
        <translation>Dies ist eine Entwurfsvorschau, kein ausgestellter Nachweis. Er kann nicht ins Bestandsbuch eingetragen werden.</translation>
    </message>
    <message>
        <source>This certificate is in the stock book: received %1.</source>
        <translation>Dieser Nachweis steht im Bestandsbuch: empfangen %1.</translation>
    </message>
    <message>
        <source>This certificate is not in the stock book yet.</source>
        <translation>Dieser Nachweis steht noch nicht im Bestandsbuch.</translation>
    </message>
    <message>
        <source>The stock book cannot be used: %1</source>
        <translation>Das Bestandsbuch kann nicht benutzt werden: %1</translation>
    </message>
    <message>
        <source>This certificate was received before. The stock book holds it once.</source>
        <translation>Dieser Nachweis wurde schon früher empfangen. Das Bestandsbuch führt ihn einmal.</translation>
    </message>
    <message>
        <source>The certificate could not be added to the stock book.</source>
        <translation>Der Herkunftsnachweis konnte nicht ins Bestandsbuch eingetragen werden.</translation>
    </message>
    <message>
        <source>The record holds more than the form takes; the stock book and the form keep what fits of: %1.</source>
        <translation>Die Daten enthalten mehr, als das Formular aufnimmt; Bestandsbuch und Formular behalten, was passt, von: %1.</translation>
    </message>
    <message>
        <source>You issued this certificate yourself: the stock book holds it as a departure, so it cannot be added as an arrival.</source>
        <translation>Sie haben diesen Nachweis selbst ausgestellt: Das Bestandsbuch führt ihn als Abgang, er kann nicht als Zugang eingetragen werden.</translation>
    </message>
    <message>
        <source>&amp;Pass On…</source>
        <translation>&amp;Weitergeben…</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Bred by myself</source>
        <translation>Eigene Nachzucht</translation>
    </message>
    <message>
        <source>Bred by another person</source>
        <translation>Fremde Nachzucht</translation>
    </message>
    <message>
        <source>Legally imported</source>
        <translation>Rechtmäßig eingeführt</translation>
    </message>
    <message>
        <source>Held before protection</source>
        <translation>Altbestand</translation>
    </message>
    <message>
        <source>the register file is damaged or is no database; Tesselo leaves it as it is. Move it away to start a new register.</source>
        <translation>die Registerdatei ist beschädigt oder keine Datenbank; Tesselo lässt sie unverändert. Verschieben Sie sie, um ein neues Register zu beginnen.</translation>
    </message>
    <message>
        <source>the register file belongs to another program; Tesselo leaves it as it is. Move it away to start a new register.</source>
        <translation>die Registerdatei gehört zu einem anderen Programm; Tesselo lässt sie unverändert. Verschieben Sie sie, um ein neues Register zu beginnen.</translation>
    </message>
    <message>
        <source>the register was written by a newer version of Tesselo; this version leaves it as it is.</source>
        <translation>das Register wurde von einer neueren Tesselo-Version geschrieben; diese Version lässt es unverändert.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>es gibt keinen Datenordner</translation>
    </message>
    <message>
        <source>there is something other than a file in the place of the register file</source>
        <translation>an der Stelle der Registerdatei liegt etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>the data folder does not exist</source>
        <translation>der Datenordner existiert nicht</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing (package libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt fehlt (Paket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>New owner</source>
        <translation>Erwerber</translation>
    </message>
    <message>
        <source>Address of the new owner</source>
        <translation>Anschrift des Erwerbers</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Common name</source>
        <translation>Deutscher Name</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Unknown sex</source>
        <translation>Unbekanntes Geschlecht</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Document no.</source>
        <translation>Dokument-Nr.</translation>
    </message>
    <message>
        <source>Stock book no.</source>
        <translation>Bestandsbuch-Nr.</translation>
    </message>
    <message>
        <source>Individual no.</source>
        <translation>Einzeltier-Nr.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>another program kept the register busy for too long; try again</source>
        <translation>ein anderes Programm hat das Register zu lange belegt; versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>the register file may not be written (no permission, or a read-only disk)</source>
        <translation>die Registerdatei darf nicht geschrieben werden (keine Berechtigung oder schreibgeschützter Datenträger)</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>the register file is damaged or is no database</source>
        <translation>die Registerdatei ist beschädigt oder keine Datenbank</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the register file cannot be opened</source>
        <translation>die Registerdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the database reported an unexpected error (code %1)</source>
        <translation>die Datenbank meldete einen unerwarteten Fehler (Code %1)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Issued or received</source>
        <translation>Ausgestellt oder empfangen</translation>
    </message>
    <message>
        <source>Certificate id</source>
        <translation>Kennung des Nachweises</translation>
    </message>
    <message>
        <source>From (previous owner)</source>
        <translation>Von (Vorbesitzer)</translation>
    </message>
    <message>
        <source>Stock Book</source>
        <translation>Bestandsbuch</translation>
    </message>
    <message>
        <source>received</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>ausgestellt</translation>
    </message>
    <message>
        <source>Bred by %1</source>
        <translation>Nachzucht von %1</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, storniert</translation>
    </message>
    <message>
        <source>A switch needs a species and a day.</source>
        <translation>Eine Umstellung braucht eine Tierart und einen Tag.</translation>
    </message>
    <message>
        <source>There is no report number %1.</source>
        <translation>Es gibt keine Anzeige Nummer %1.</translation>
    </message>
    <message>
        <source>No entry is chosen for the report.</source>
        <translation>Für die Anzeige ist kein Eintrag gewählt.</translation>
    </message>
    <message>
        <source>The stock book has no entry %1.</source>
        <translation>Das Bestandsbuch hat keinen Eintrag %1.</translation>
    </message>
    <message>
        <source>Entry %1 takes back no arrival or departure.</source>
        <translation>Eintrag %1 nimmt keinen Zu- oder Abgang zurück.</translation>
    </message>
</context>
<context>
    <name>RegisterTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>New owner</source>
        <translation>Erwerber</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, storniert</translation>
    </message>
</context>
<context>
    <name>RegisterWindow</name>
    <message>
        <source>1 certificate</source>
        <translation>1 Herkunftsnachweis</translation>
    </message>
    <message>
        <source>%1 certificates</source>
        <translation>%1 Herkunftsnachweise</translation>
    </message>
    <message>
        <source>1 certificate found</source>
        <translation>1 Herkunftsnachweis gefunden</translation>
    </message>
    <message>
        <source>%1 certificates found</source>
        <translation>%1 Herkunftsnachweise gefunden</translation>
    </message>
    <message>
        <source>The certificate is no longer where it was saved. It may have been moved or deleted.</source>
        <translation>Der Herkunftsnachweis liegt nicht mehr dort, wo er gespeichert wurde. Vielleicht wurde er verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>No PDF viewer opened the certificate.</source>
        <translation>Kein PDF-Betrachter hat den Herkunftsnachweis geöffnet.</translation>
    </message>
    <message>
        <source>No program is set up to open PDF files. Open the file with a PDF viewer of your choice.</source>
        <translation>Es ist kein Programm zum Öffnen von PDF-Dateien eingerichtet. Öffnen Sie die Datei mit einem PDF-Betrachter Ihrer Wahl.</translation>
    </message>
    <message>
        <source>The entry cannot be read from the register.</source>
        <translation>Der Eintrag kann nicht aus dem Register gelesen werden.</translation>
    </message>
    <message>
        <source>It has been removed meanwhile.</source>
        <translation>Er wurde inzwischen entfernt.</translation>
    </message>
    <message>
        <source>the register entry of %1</source>
        <translation>der Registereintrag für %1</translation>
    </message>
    <message>
        <source>The entry&apos;s form cannot be read. The form is unchanged.</source>
        <translation>Das Formular des Eintrags kann nicht gelesen werden. Das Formular bleibt unverändert.</translation>
    </message>
    <message>
        <source>The list cannot be read from the register.</source>
        <translation>Die Liste kann nicht aus dem Register gelesen werden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV (comma-separated values)</source>
        <translation>CSV (kommagetrennte Werte)</translation>
    </message>
    <message>
        <source>The list could not be exported.</source>
        <translation>Die Liste konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;PDF öffnen</translation>
    </message>
    <message>
        <source>&amp;Load into Form</source>
        <translation>Ins &amp;Formular laden</translation>
    </message>
    <message>
        <source>Export Sp&amp;readsheet…</source>
        <translation>Als &amp;Tabelle exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>OpenDocument-Tabelle</translation>
    </message>
    <message>
        <source>The certificate was saved, but the stock book could not be updated.</source>
        <translation>Der Herkunftsnachweis wurde gespeichert, aber das Bestandsbuch konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Stock Book</source>
        <translation>Bestandsbuch</translation>
    </message>
    <message>
        <source>Owner, sender, species, number or place</source>
        <translation>Halter, Absender, Art, Nummer oder Ort</translation>
    </message>
    <message>
        <source>Search the stock book</source>
        <translation>Das Bestandsbuch durchsuchen</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>All certificates</source>
        <translation>Alle Nachweise</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangene</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgestellte</translation>
    </message>
    <message>
        <source>Which certificates to show</source>
        <translation>Welche Nachweise gezeigt werden</translation>
    </message>
    <message>
        <source>Certificates received and issued</source>
        <translation>Empfangene und ausgestellte Herkunftsnachweise</translation>
    </message>
    <message>
        <source>The stock book cannot be used: %1
File: %2</source>
        <translation>Das Bestandsbuch kann nicht benutzt werden: %1
Datei: %2</translation>
    </message>
    <message>
        <source>Stock Book %1</source>
        <translation>Bestandsbuch %1</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Herkunftsnachweise</translation>
    </message>
    <message>
        <source>Entries and Stock</source>
        <translation>Einträge und Bestand</translation>
    </message>
    <message>
        <source>Cancel Entr&amp;y…</source>
        <translation>Eintrag stornie&amp;ren…</translation>
    </message>
    <message>
        <source>The certificate has no entry in the stock book.</source>
        <translation>Der Herkunftsnachweis hat keinen Eintrag im Bestandsbuch.</translation>
    </message>
    <message>
        <source>The stock book was changed outside Tesselo. %1</source>
        <translation>Das Bestandsbuch wurde außerhalb von Tesselo geändert. %1</translation>
    </message>
    <message>
        <source>Stock book checked: intact</source>
        <translation>Bestandsbuch geprüft: unverändert</translation>
    </message>
    <message>
        <source>Stock book checked: changed outside Tesselo</source>
        <translation>Bestandsbuch geprüft: außerhalb von Tesselo geändert</translation>
    </message>
    <message>
        <source>&amp;Pass On…</source>
        <translation>&amp;Weitergeben…</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1, more than a Tesselo file can be</source>
        <translation>sie ist größer als %1, mehr als eine Tesselo-Datei sein kann</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>No PDF viewer opened the report.</source>
        <translation>Kein PDF-Betrachter hat die Anzeige geöffnet.</translation>
    </message>
    <message>
        <source>No program is set up to open PDF files. Open the file with a PDF viewer of your choice.</source>
        <translation>Kein Programm ist zum Öffnen von PDF-Dateien eingerichtet. Öffnen Sie die Datei mit einem PDF-Betrachter Ihrer Wahl.</translation>
    </message>
    <message>
        <source>A report needs the keeper.</source>
        <translation>Eine Anzeige braucht den Halter.</translation>
    </message>
    <message>
        <source>Give your name and address under Settings › Keeper and Authority first.</source>
        <translation>Geben Sie zuerst Ihren Namen und Ihre Anschrift unter Einstellungen › Halter und Behörde an.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Die Anzeige konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Report to the Authority</source>
        <translation>Anzeige an die Behörde</translation>
    </message>
    <message>
        <source>Save report %1 as</source>
        <translation>Anzeige %1 speichern unter</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Report %1 is kept, but it could not be saved.</source>
        <translation>Anzeige %1 ist aufbewahrt, konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Report %1 cannot be read.</source>
        <translation>Anzeige %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The stock book has no such report.</source>
        <translation>Das Bestandsbuch hat keine solche Anzeige.</translation>
    </message>
    <message>
        <source>Report %1 could not be written.</source>
        <translation>Anzeige %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No mail program is set up. The report and its enclosures are in the folder that opens now; attach them to an e-mail to the authority yourself.</source>
        <translation>Es ist kein E-Mail-Programm eingerichtet. Die Anzeige und ihre Anlagen liegen in dem Ordner, der sich jetzt öffnet; hängen Sie sie selbst an eine E-Mail an die Behörde.</translation>
    </message>
    <message>
        <source>Pass On</source>
        <translation>Weitergeben</translation>
    </message>
    <message>
        <source>Trachemys scripta is on the EU list of invasive species.</source>
        <translation>Trachemys scripta steht auf der Unionsliste invasiver Arten.</translation>
    </message>
    <message>
        <source>Keeping, breeding and passing these animals on are restricted: animals kept before may stay until they die, and some Länder allow handing them to shelters or other keepers. Pass them on all the same?</source>
        <translation>Haltung, Zucht und Weitergabe dieser Tiere sind beschränkt: schon gehaltene Tiere dürfen bis zu ihrem Tod bleiben, und manche Länder erlauben die Abgabe an Auffangstationen oder andere Halter. Trotzdem weitergeben?</translation>
    </message>
    <message>
        <source>Make Report…</source>
        <translation>Anzeige erstellen…</translation>
    </message>
    <message>
        <source>A report to the authority is due by %1.</source>
        <translation>Eine Anzeige an die Behörde ist bis %1 fällig.</translation>
    </message>
    <message>
        <source>%1 needs a report of every arrival and departure (§ 7 (2) BArtSchV). Make the report now?</source>
        <translation>Jeder Zu- und Abgang von %1 ist anzuzeigen (§ 7 Abs. 2 BArtSchV). Die Anzeige jetzt erstellen?</translation>
    </message>
</context>
<context>
    <name>ReportTool</name>
    <message>
        <source>arrival</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>departure</source>
        <translation>Abgang</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>Berichtigung</translation>
    </message>
    <message>
        <source>there is no stock book yet (%1)</source>
        <translation>es gibt noch kein Bestandsbuch (%1)</translation>
    </message>
    <message>
        <source>no keeper in the settings: give your name under Settings › Keeper and Authority</source>
        <translation>kein Halter in den Einstellungen: geben Sie Ihren Namen unter Einstellungen › Halter und Behörde an</translation>
    </message>
    <message>
        <source>the stock book cannot be read: %1</source>
        <translation>das Bestandsbuch kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>report %1 is kept in the stock book, but %2: %3</source>
        <translation>Anzeige %1 ist im Bestandsbuch aufbewahrt, aber %2: %3</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>überfällig seit %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>fällig %1</translation>
    </message>
</context>
<context>
    <name>ReportsDueButton</name>
    <message>
        <source>The reports to the authority that are due</source>
        <translation>Die fälligen Anzeigen an die Behörde</translation>
    </message>
</context>
<context>
    <name>ReportsPanel</name>
    <message>
        <source>by post</source>
        <translation>per Post</translation>
    </message>
    <message>
        <source>by fax</source>
        <translation>per Fax</translation>
    </message>
    <message>
        <source>by e-mail</source>
        <translation>per E-Mail</translation>
    </message>
    <message>
        <source>in the portal</source>
        <translation>im Portal</translation>
    </message>
    <message>
        <source>1 report due</source>
        <translation>1 Anzeige fällig</translation>
    </message>
    <message>
        <source>%1 reports due</source>
        <translation>%1 Anzeigen fällig</translation>
    </message>
    <message>
        <source>, %1 overdue</source>
        <translation>, %1 überfällig</translation>
    </message>
    <message>
        <source>Reports due</source>
        <translation>Fällige Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Report to the Authority…</source>
        <translation>&amp;Anzeige an die Behörde…</translation>
    </message>
    <message>
        <source>Stock of &amp;day:</source>
        <translation>Bestand vom &amp;Tag:</translation>
    </message>
    <message>
        <source>S&amp;tock Report…</source>
        <translation>&amp;Bestandsanzeige…</translation>
    </message>
    <message>
        <source>&amp;No Report for This Species…</source>
        <translation>&amp;Keine Anzeige für diese Art…</translation>
    </message>
    <message>
        <source>Reports made:</source>
        <translation>Erstellte Anzeigen:</translation>
    </message>
    <message>
        <source>Reports made</source>
        <translation>Erstellte Anzeigen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Send by &amp;E-mail…</source>
        <translation>Per &amp;E-Mail senden…</translation>
    </message>
    <message>
        <source>&amp;Copy for Portal</source>
        <translation>Für das &amp;Portal kopieren</translation>
    </message>
    <message>
        <source>&amp;Mark as Sent</source>
        <translation>Als &amp;gesendet vermerken</translation>
    </message>
    <message>
        <source>No report is due.</source>
        <translation>Keine Anzeige ist fällig.</translation>
    </message>
    <message>
        <source>Stock of %1</source>
        <translation>Bestand vom %1</translation>
    </message>
    <message>
        <source>No Report</source>
        <translation>Keine Anzeige</translation>
    </message>
    <message>
        <source>No report for %1 from %2 on?</source>
        <translation>Keine Anzeige für %1 ab %2?</translation>
    </message>
    <message>
        <source>Annex 5 names the species that need no report; your authority may exempt others. Entries before this day stay due.</source>
        <translation>Anlage 5 nennt die Arten, die keine Anzeige brauchen; Ihre Behörde kann weitere ausnehmen. Einträge vor diesem Tag bleiben fällig.</translation>
    </message>
    <message>
        <source>The switch could not be kept.</source>
        <translation>Die Umstellung konnte nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The sending could not be kept.</source>
        <translation>Der Versand konnte nicht vermerkt werden.</translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>es gibt keinen Datenordner</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Folder for certificates:</source>
        <translation>&amp;Ordner für Herkunftsnachweise:</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>&amp;Record final certificates in the stock book</source>
        <translation>Endgültige Nachweise ins Bestandsbuch eint&amp;ragen</translation>
    </message>
    <message>
        <source>&amp;Language of the window:</source>
        <translation>&amp;Sprache des Fensters:</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Folder for certificates</source>
        <translation>Ordner für Herkunftsnachweise</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>All&amp;gemein</translation>
    </message>
    <message>
        <source>&amp;Keeper and Authority</source>
        <translation>&amp;Halter und Behörde</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the socket cannot be made</source>
        <translation>der Socket kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>StartupArguments</name>
    <message>
        <source>Usage: Tesselo [TEMPLATE.tslx | CERTIFICATE.pdf]

Fills in a certificate of origin for protected reptiles and amphibians and
writes it as a PDF.

With TEMPLATE.tslx the window opens with that template loaded instead of the
default template. A template that cannot be read is named in a warning, and
the window opens as it would without it.

With CERTIFICATE.pdf (a certificate received from the previous owner) the
window opens and shows what the certificate holds, to add it to the stock
book or load it into the form.

Options:
  -h, --help     Show this help and end.
  -v, --version  Show the version and end.
  --developer    Start in developer mode (test values and test menus).

Certificates from many templates at once, without a window:
tesselo-certificate --help</source>
        <translation>Aufruf: Tesselo [VORLAGE.tslx | NACHWEIS.pdf]

Füllt einen Herkunftsnachweis für geschützte Reptilien und Amphibien aus und
schreibt ihn als PDF.

Mit VORLAGE.tslx öffnet sich das Fenster mit dieser Vorlage statt der
Standardvorlage. Eine Vorlage, die nicht gelesen werden kann, wird in einer
Warnung genannt, und das Fenster öffnet sich wie ohne sie.

Mit NACHWEIS.pdf (einem Herkunftsnachweis vom Vorbesitzer) öffnet sich das
Fenster und zeigt, was der Nachweis enthält, um ihn ins Bestandsbuch
einzutragen oder ins Formular zu laden.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
  --developer    Im Entwicklermodus starten (Testwerte und Testmenüs).

Herkunftsnachweise aus vielen Vorlagen auf einmal, ohne Fenster:
tesselo-certificate --help</translation>
    </message>
</context>
<context>
    <name>StockBook</name>
    <message>
        <source>Certificate of origin of %1</source>
        <translation>Herkunftsnachweis vom %1</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Ab %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>The form of a day in the stock book (Qt date format).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Number (m,f,u): %1</source>
        <translation>Anzahl (m,w,u): %1</translation>
    </message>
    <message>
        <source>Marking: %1</source>
        <translation>Kennzeichen: %1</translation>
    </message>
    <message>
        <source>Papers: %1</source>
        <translation>Papiere: %1</translation>
    </message>
    <message>
        <source>Remark: %1</source>
        <translation>Bemerkung: %1</translation>
    </message>
    <message>
        <source>Cancels entry %1</source>
        <translation>Storniert Eintrag %1</translation>
    </message>
    <message>
        <source>Cancelled by entry %1</source>
        <translation>Storniert durch Eintrag %1</translation>
    </message>
    <message>
        <source>Parents: %1</source>
        <translation>Elterntiere: %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>From entry %1: %2</source>
        <translation>Aus Eintrag %1: %2</translation>
    </message>
    <message>
        <source>Not tied to an arrival: %1</source>
        <translation>Keinem Zugang zugeordnet: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Lfd. Nr.</translation>
    </message>
    <message>
        <source>Day of arrival</source>
        <translation>Tag des Zugangs</translation>
    </message>
    <message>
        <source>Animals: species, number by sex, marking, papers</source>
        <translation>Tiere: Art, Anzahl nach Geschlecht, Kennzeichen, Papiere</translation>
    </message>
    <message>
        <source>Supplier or other source</source>
        <translation>Lieferant oder sonstige Herkunft</translation>
    </message>
    <message>
        <source>Day of departure</source>
        <translation>Tag des Abgangs</translation>
    </message>
    <message>
        <source>Recipient or kind of departure</source>
        <translation>Empfänger oder Art des sonstigen Abgangs</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>The book holds no entries in this period.</source>
        <translation>Das Buch enthält in diesem Zeitraum keine Einträge.</translation>
    </message>
    <message>
        <source>Stock at the end: %1</source>
        <translation>Bestand am Ende: %1</translation>
    </message>
    <message>
        <source>Stock at the start: %1</source>
        <translation>Bestand zu Beginn: %1</translation>
    </message>
    <message>
        <source>Stock Book</source>
        <translation>Bestandsbuch</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Chain check: %1</source>
        <translation>Prüfung der Kette: %1</translation>
    </message>
    <message>
        <source>Last hash (SHA-256): %1</source>
        <translation>Letzter Hash (SHA-256): %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>(continued)</source>
        <translation>(Fortsetzung)</translation>
    </message>
    <message>
        <source>Stock_Book</source>
        <translation>Bestandsbuch</translation>
    </message>
    <message>
        <source>Intact: no entries yet.</source>
        <translation>Unverändert: noch keine Einträge.</translation>
    </message>
    <message>
        <source>Intact: entries 1 to %1, none changed or removed.</source>
        <translation>Unverändert: Einträge 1 bis %1, keiner geändert oder entfernt.</translation>
    </message>
    <message>
        <source>Entry %1 was changed outside Tesselo.</source>
        <translation>Eintrag %1 wurde außerhalb von Tesselo geändert.</translation>
    </message>
    <message>
        <source>Entry %1 was removed outside Tesselo.</source>
        <translation>Eintrag %1 wurde außerhalb von Tesselo entfernt.</translation>
    </message>
    <message>
        <source>Own breeding</source>
        <translation>Eigene Nachzucht</translation>
    </message>
    <message>
        <source>Bought or received with papers</source>
        <translation>Gekauft oder erhalten mit Papieren</translation>
    </message>
    <message>
        <source>Held since before protection</source>
        <translation>Gehalten seit vor der Unterschutzstellung</translation>
    </message>
    <message>
        <source>Received with certificate</source>
        <translation>Erhalten mit Herkunftsnachweis</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Abgegeben</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>Died</source>
        <translation>Verstorben</translation>
    </message>
    <message>
        <source>Escaped or stolen</source>
        <translation>Entwichen oder gestohlen</translation>
    </message>
    <message>
        <source>Passed on with certificate</source>
        <translation>Abgegeben mit Herkunftsnachweis</translation>
    </message>
    <message>
        <source>Cancellation</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>There is no entry %1.</source>
        <translation>Es gibt keinen Eintrag %1.</translation>
    </message>
    <message>
        <source>Entry %1 is a cancellation itself; a cancellation is never taken back.</source>
        <translation>Eintrag %1 ist selbst ein Storno; ein Storno wird nie zurückgenommen.</translation>
    </message>
    <message>
        <source>Entry %1 is already cancelled by entry %2.</source>
        <translation>Eintrag %1 ist bereits durch Eintrag %2 storniert.</translation>
    </message>
    <message>
        <source>Animals of entry %1 have left with entry %2: cancel that departure first.</source>
        <translation>Tiere aus Eintrag %1 sind mit Eintrag %2 abgegangen: Stornieren Sie zuerst diesen Abgang.</translation>
    </message>
    <message>
        <source>The entry has no valid day.</source>
        <translation>Der Eintrag hat keinen gültigen Tag.</translation>
    </message>
    <message>
        <source>The entry names no species.</source>
        <translation>Der Eintrag nennt keine Art.</translation>
    </message>
    <message>
        <source>The entry holds no animals.</source>
        <translation>Der Eintrag enthält keine Tiere.</translation>
    </message>
    <message>
        <source>Entry %1 is no arrival.</source>
        <translation>Eintrag %1 ist kein Zugang.</translation>
    </message>
    <message>
        <source>Entry %1 is cancelled.</source>
        <translation>Eintrag %1 ist storniert.</translation>
    </message>
    <message>
        <source>Entry %1 holds %2, not %3.</source>
        <translation>Eintrag %1 enthält %2, nicht %3.</translation>
    </message>
    <message>
        <source>The animals of entry %1 arrived only after this day.</source>
        <translation>Die Tiere aus Eintrag %1 kamen erst nach diesem Tag an.</translation>
    </message>
    <message>
        <source>Entry %1 holds %2 only.</source>
        <translation>Eintrag %1 enthält nur %2.</translation>
    </message>
    <message>
        <source>Entry %1 is no departure.</source>
        <translation>Eintrag %1 ist kein Abgang.</translation>
    </message>
    <message>
        <source>Entry %1 already takes its animals from these arrivals.</source>
        <translation>Eintrag %1 entnimmt seine Tiere bereits diesen Zugängen.</translation>
    </message>
    <message>
        <source>Written again as entry %1 with the arrivals chosen anew.</source>
        <translation>Als Eintrag %1 mit neu gewählten Zugängen neu geschrieben.</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Animals of unknown sex</source>
        <translation>Tiere unbekannten Geschlechts</translation>
    </message>
    <message>
        <source>%1 leaving: %2, but the arrivals chosen give %3.</source>
        <translation>%1 im Abgang: %2, die gewählten Zugänge geben aber %3.</translation>
    </message>
    <message>
        <source>%1 leaving: %2, and the open arrivals hold only %3: choose all %3 of them (chosen: %4).</source>
        <translation>%1 im Abgang: %2, die offenen Zugänge haben nur %3: Wählen Sie alle %3 (gewählt: %4).</translation>
    </message>
    <message>
        <source>Entry %1 is chosen twice.</source>
        <translation>Eintrag %1 ist zweimal gewählt.</translation>
    </message>
    <message>
        <source>Entries %1 to %2 were removed outside Tesselo.</source>
        <translation>Die Einträge %1 bis %2 wurden außerhalb von Tesselo entfernt.</translation>
    </message>
    <message>
        <source>Entry %1 was inserted outside Tesselo.</source>
        <translation>Eintrag %1 wurde außerhalb von Tesselo eingefügt.</translation>
    </message>
    <message>
        <source>The end of the book was cut outside Tesselo: entries %1 to %2 are missing.</source>
        <translation>Das Ende des Buchs wurde außerhalb von Tesselo abgeschnitten: die Einträge %1 bis %2 fehlen.</translation>
    </message>
    <message>
        <source>The end of the book was cut outside Tesselo: entry %1 is missing.</source>
        <translation>Das Ende des Buchs wurde außerhalb von Tesselo abgeschnitten: Eintrag %1 fehlt.</translation>
    </message>
    <message>
        <source>Unchanged: entries 1 to %1 are as on the printed book.</source>
        <translation>Unverändert: die Einträge 1 bis %1 sind wie im gedruckten Buch.</translation>
    </message>
    <message>
        <source>No entry has the hash printed: the book was changed after it was printed, or the hash was not typed as printed.</source>
        <translation>Kein Eintrag hat den gedruckten Hash: das Buch wurde nach dem Druck geändert, oder der Hash wurde nicht wie gedruckt eingegeben.</translation>
    </message>
    <message>
        <source>Entry %1 differs from the printed book.</source>
        <translation>Eintrag %1 weicht vom gedruckten Buch ab.</translation>
    </message>
    <message>
        <source>The register&apos;s guard against changing entries was removed outside Tesselo and put back on %1.</source>
        <translation>Der Schutz des Registers gegen das Ändern von Einträgen wurde außerhalb von Tesselo entfernt und am %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Certificate of %1 from %2 was changed outside Tesselo.</source>
        <translation>Der Herkunftsnachweis vom %1 von %2 wurde außerhalb von Tesselo geändert.</translation>
    </message>
    <message>
        <source>Certificate of %1 from %2 has no entry in the stock book: it was added, or its entry removed, outside Tesselo.</source>
        <translation>Der Herkunftsnachweis vom %1 von %2 hat keinen Eintrag im Bestandsbuch: Er wurde außerhalb von Tesselo hinzugefügt, oder sein Eintrag wurde entfernt.</translation>
    </message>
    <message>
        <source>Certificate of %1 from %2 was removed outside Tesselo.</source>
        <translation>Der Herkunftsnachweis vom %1 von %2 wurde außerhalb von Tesselo entfernt.</translation>
    </message>
    <message>
        <source>Certificate of %1 to %2 was changed outside Tesselo.</source>
        <translation>Der Herkunftsnachweis vom %1 an %2 wurde außerhalb von Tesselo geändert.</translation>
    </message>
    <message>
        <source>Certificate of %1 to %2 has no entry in the stock book: it was added, or its entry removed, outside Tesselo.</source>
        <translation>Der Herkunftsnachweis vom %1 an %2 hat keinen Eintrag im Bestandsbuch: Er wurde außerhalb von Tesselo hinzugefügt, oder sein Eintrag wurde entfernt.</translation>
    </message>
    <message>
        <source>Certificate of %1 to %2 was removed outside Tesselo.</source>
        <translation>Der Herkunftsnachweis vom %1 an %2 wurde außerhalb von Tesselo entfernt.</translation>
    </message>
</context>
<context>
    <name>StockBookPanel</name>
    <message>
        <source>Stock book entries</source>
        <translation>Einträge des Bestandsbuchs</translation>
    </message>
    <message>
        <source>New &amp;Arrival…</source>
        <translation>Neuer &amp;Zugang…</translation>
    </message>
    <message>
        <source>New &amp;Departure…</source>
        <translation>Neuer &amp;Abgang…</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Entry…</source>
        <translation>Eintrag s&amp;tornieren…</translation>
    </message>
    <message>
        <source>S&amp;tock…</source>
        <translation>&amp;Bestand…</translation>
    </message>
    <message>
        <source>C&amp;heck Stock Book</source>
        <translation>Bestandsbuch p&amp;rüfen</translation>
    </message>
    <message>
        <source>&amp;Print Stock Book…</source>
        <translation>Bestandsbuch &amp;drucken…</translation>
    </message>
    <message>
        <source>E&amp;xport Papers…</source>
        <translation>Papiere e&amp;xportieren…</translation>
    </message>
    <message>
        <source>The stock book cannot be read: %1</source>
        <translation>Das Bestandsbuch kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Entries: %1.</source>
        <translation>Einträge: %1.</translation>
    </message>
    <message>
        <source>Entry %1 cannot be cancelled.</source>
        <translation>Eintrag %1 kann nicht storniert werden.</translation>
    </message>
    <message>
        <source>Cancel Entry</source>
        <translation>Eintrag stornieren</translation>
    </message>
    <message>
        <source>Do you want to cancel entry %1 (%2)?</source>
        <translation>Möchten Sie Eintrag %1 (%2) stornieren?</translation>
    </message>
    <message>
        <source>The entry stays in the book, marked as cancelled by a new entry. Record the right entry afterwards.</source>
        <translation>Der Eintrag bleibt im Buch, durch einen neuen Eintrag als storniert vermerkt. Erfassen Sie danach den richtigen Eintrag.</translation>
    </message>
    <message>
        <source>Entry %1 could not be cancelled.</source>
        <translation>Eintrag %1 konnte nicht storniert werden.</translation>
    </message>
    <message>
        <source>The stock book cannot be read.</source>
        <translation>Das Bestandsbuch kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Last hash (SHA-256): %1</source>
        <translation>Letzter Hash (SHA-256): %1</translation>
    </message>
    <message>
        <source>The stock book is intact.</source>
        <translation>Das Bestandsbuch ist unverändert.</translation>
    </message>
    <message>
        <source>The stock book was changed outside Tesselo.</source>
        <translation>Das Bestandsbuch wurde außerhalb von Tesselo geändert.</translation>
    </message>
    <message>
        <source>Print Stock Book</source>
        <translation>Bestandsbuch drucken</translation>
    </message>
    <message>
        <source>Save the stock book as</source>
        <translation>Das Bestandsbuch speichern als</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>The stock book could not be saved.</source>
        <translation>Das Bestandsbuch konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No PDF viewer opened the stock book.</source>
        <translation>Kein PDF-Betrachter hat das Bestandsbuch geöffnet.</translation>
    </message>
    <message>
        <source>No program is set up to open PDF files. Open the file with a PDF viewer of your choice.</source>
        <translation>Es ist kein Programm zum Öffnen von PDF-Dateien eingerichtet. Öffnen Sie die Datei mit einem PDF-Betrachter Ihrer Wahl.</translation>
    </message>
    <message>
        <source>The stock book holds no certificates to export.</source>
        <translation>Das Bestandsbuch enthält keine Herkunftsnachweise zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Papers</source>
        <translation>Papiere exportieren</translation>
    </message>
    <message>
        <source>The papers could not all be exported.</source>
        <translation>Die Papiere konnten nicht alle exportiert werden.</translation>
    </message>
    <message>
        <source>Papers exported: %1.</source>
        <translation>Exportierte Papiere: %1.</translation>
    </message>
    <message>
        <source>Papers exported: %1. The certificates of some entries are no longer where they were saved.</source>
        <translation>Exportierte Papiere: %1. Die Herkunftsnachweise einiger Einträge liegen nicht mehr dort, wo sie gespeichert wurden.</translation>
    </message>
    <message>
        <source>Choose A&amp;rrivals…</source>
        <translation>Zugänge &amp;wählen…</translation>
    </message>
    <message>
        <source>Check A&amp;gainst a Printed Book…</source>
        <translation>Mit &amp;gedrucktem Buch vergleichen…</translation>
    </message>
    <message>
        <source>The stock book is not as it was printed.</source>
        <translation>Das Bestandsbuch ist nicht mehr so, wie es gedruckt wurde.</translation>
    </message>
    <message>
        <source>Pass &amp;On…</source>
        <translation>W&amp;eitergeben…</translation>
    </message>
    <message>
        <source>Fills the form to hand on the animals this arrival still holds</source>
        <translation>Füllt das Formular, um die Tiere weiterzugeben, die dieser Zugang noch hält</translation>
    </message>
    <message>
        <source>Report to the A&amp;uthority…</source>
        <translation>Anzeige an die Be&amp;hörde…</translation>
    </message>
    <message>
        <source>Not recorded: the animals stay.</source>
        <translation>Nicht eingetragen: die Tiere bleiben.</translation>
    </message>
</context>
<context>
    <name>StockBookTool</name>
    <message>
        <source>there is no stock book yet (%1)</source>
        <translation>es gibt noch kein Bestandsbuch (%1)</translation>
    </message>
    <message>
        <source>the stock book cannot be read: %1</source>
        <translation>das Bestandsbuch kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>StockDialog</name>
    <message>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Common name</source>
        <translation>Deutscher Name</translation>
    </message>
    <message>
        <source>Stock (m,f,u)</source>
        <translation>Bestand (m,w,u)</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Below zero after entry %1</source>
        <translation>Unter null nach Eintrag %1</translation>
    </message>
    <message>
        <source>Species: %1</source>
        <translation>Arten: %1</translation>
    </message>
    <message>
        <source>Species: %1, below zero: %2</source>
        <translation>Arten: %1, davon unter null: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>StockEntryDialog</name>
    <message>
        <source>New Arrival</source>
        <translation>Neuer Zugang</translation>
    </message>
    <message>
        <source>New Departure</source>
        <translation>Neuer Abgang</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art des Vorgangs:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Species:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Common name:</source>
        <translation>Deutscher Name:</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>Marking:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>Document, permit and certificate numbers</source>
        <translation>Nummern von Dokumenten, Genehmigungen und Bescheinigungen</translation>
    </message>
    <message>
        <source>Papers:</source>
        <translation>Papiere:</translation>
    </message>
    <message>
        <source>The parents&apos; stock-book numbers</source>
        <translation>Bestandsbuchnummern der Elterntiere</translation>
    </message>
    <message>
        <source>Parents:</source>
        <translation>Elterntiere:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StockEntryTableModel</name>
    <message>
        <source>Cancels entry %1</source>
        <translation>Storniert Eintrag %1</translation>
    </message>
    <message>
        <source>Cancelled by entry %1</source>
        <translation>Storniert durch Eintrag %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Lfd. Nr.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Supplier or recipient</source>
        <translation>Lieferant oder Empfänger</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Vermerk</translation>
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
        <source>Tesselo Type-A/tslx</source>
        <translation>Tesselo-Vorlage Typ A/tslx</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is not text</source>
        <translation>der Wert von &quot;%1&quot; ist kein Text</translation>
    </message>
    <message>
        <source>not a template file: </source>
        <translation>keine Vorlagendatei: </translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the text is not valid JSON</source>
        <translation>der Text ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>the text holds no JSON object</source>
        <translation>der Text enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is no whole number</source>
        <translation>&quot;%1&quot; enthält &quot;%2&quot;, das ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which is none of 0, 1, 2 and 3</source>
        <translation>&quot;%1&quot; enthält &quot;%2&quot;, das ist keiner der Werte 0, 1, 2 und 3</translation>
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
    <name>TemplateWarningTexts</name>
    <message>
        <source>warning: &quot;%1&quot;: %2 is longer than four lines of %3 characters; the certificate has what fits</source>
        <translation>Warnung: &quot;%1&quot;: %2 ist länger als vier Zeilen zu %3 Zeichen; der Herkunftsnachweis enthält, was passt</translation>
    </message>
    <message>
        <source>warning: &quot;%1&quot;: %2 is longer than %3 characters; the certificate has the first %3</source>
        <translation>Warnung: &quot;%1&quot;: %2 ist länger als %3 Zeichen; der Herkunftsnachweis enthält die ersten %3</translation>
    </message>
    <message>
        <source>warning: &quot;%1&quot; has no new owner; the certificate is made anyway</source>
        <translation>Warnung: &quot;%1&quot; hat keinen Erwerber; der Herkunftsnachweis wird trotzdem erstellt</translation>
    </message>
    <message>
        <source>warning: &quot;%1&quot; has no species; the certificate is made anyway</source>
        <translation>Warnung: &quot;%1&quot; hat keine Art; der Herkunftsnachweis wird trotzdem erstellt</translation>
    </message>
    <message>
        <source>warning: &quot;%1&quot;: %2 is longer than four lines of %3 characters; the stock book and the form take what fits</source>
        <translation>Warnung: &quot;%1&quot;: %2 ist länger als vier Zeilen zu %3 Zeichen; Bestandsbuch und Formular übernehmen, was passt</translation>
    </message>
    <message>
        <source>warning: &quot;%1&quot;: %2 is longer than %3 characters; the stock book and the form take the first %3</source>
        <translation>Warnung: &quot;%1&quot;: %2 ist länger als %3 Zeichen; Bestandsbuch und Formular übernehmen die ersten %3</translation>
    </message>
</context>
</TS>
