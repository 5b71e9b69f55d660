<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>Bilder clever konvertieren</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>Bilderordner hinzufügen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>&amp;Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>Markierte &amp;entfernen</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Bilddateiname</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>Neue Gr.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Erspart</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Alle &amp;markieren</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>&amp;Keine markieren</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> Bildvorschau </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Konvertierungsoptionen </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>Exakte Größe</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>Füllen, zuschneiden</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>Kleine Bilder nicht vergrößern</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>Text an neuen Bildnamen anhängen:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Weitere Optionen ...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>&amp;Jetzt konvertieren!</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (geändert)</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Vorgabe „%1“ löschen?</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>Die Liste enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>Es ist kein Bild zum Konvertieren markiert. Bitte markieren Sie mindestens ein Bild für die Konvertierung.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>Bitte legen Sie in den Optionen einen Ausgabeordner fest, bevor Sie einen Ordner überwachen, damit die konvertierten Kopien nicht als neue Bilder gelten.</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>Die markierten Bilder gehören zum überwachten Ordner und werden konvertiert, sobald sie eintreffen. Markieren Sie andere Bilder oder beenden Sie die Überwachung, um sie erneut zu konvertieren.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>Der Ausgabeordner „%1“ ist der zu überwachende Ordner oder enthält ihn. Eine Überwachung nimmt nie Bilder aus ihrem Ausgabeordner; bitte wählen Sie einen Ausgabeordner außerhalb des zu überwachenden Ordners.</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>%1 wird überwacht</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>%1 wird überwacht: Der Ordner ist verschwunden; er wird wieder überwacht, sobald er zurück ist</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>Der Ordner „%1“ kann nicht überwacht werden; die Überwachung wurde beendet.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A text and a note on it, as in &quot;a.jpg: the file is missing&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Converted as %1</source>
        <translation>Konvertiert als %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Konvertiert</translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation>%1 (verlustfrei)</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1, über den gewünschten %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>Übersprungen: Kopie von %1</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>Übersprungen: Datei existiert bereits</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>Die Kopien belegen %1, %2 % weniger als die Originale.</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>Die Kopien belegen %1, %2 % mehr als die Originale.</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>%1 Bild erfolgreich konvertiert.</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>%1 Bilder erfolgreich konvertiert.</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>%1 Bild konnte nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>%1 Bilder konnten nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>%1 Bild wurde nicht konvertiert, weil der Vorgang angehalten wurde.</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>%1 Bilder wurden nicht konvertiert, weil der Vorgang angehalten wurde.</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>%1 Bild wurde übersprungen, weil bereits eine Datei mit diesem Namen existiert.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>%1 Bilder wurden übersprungen, weil bereits Dateien mit diesen Namen existieren.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Nicht konvertiert:</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>Unter anderem Namen gespeichert:</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>Über der gewünschten Dateigröße:</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>Keine Bilder in „%1“ gefunden.</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>Nicht lesbar: kein unterstütztes Bild oder beschädigt</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>Bilddateien (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>Andere Bilddateien (*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>kein unterstütztes Bild oder beschädigt</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>der Ausgabeordner fehlt</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>der Ausgabeordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>der Ausgabename ist zu lang</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>der Ausschnitt liegt außerhalb des Bildes</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>die installierte Bildbibliothek kann dieses Format nicht schreiben</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>die Konvertierung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>Mit diesem Muster lässt sich kein Name bilden.</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>Ältere Kopien ersetzen</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>Beide behalten: neue Kopie nummerieren</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>Bild überspringen</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>Das Namensmuster enthält den unbekannten Platzhalter %1.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>Die Stellenzahl des Zählers in %1 muss zwischen 1 und 9 liegen, wie in {n:3}.</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>Der Platzhalter %1 erlaubt nichts nach einem „:“.</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>Das Datum in %1 erlaubt nach einem „%“ nur %Y, %y, %m, %d, %H, %M, %S und %%.</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>Das Datum in %1 braucht ein Format ohne „/“, wie in {date:%Y-%m}.</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>Das Namensmuster darf keine Steuerzeichen (etwa einen Zeilenumbruch) enthalten.</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>Das Namensmuster enthält eine „}“ ohne zugehörige „{“.</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>Das Namensmuster enthält eine „{“ ohne zugehörige „}“.</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>Das Namensmuster darf nicht mit „/“ beginnen: Seine Ordner werden im Ausgabeordner angelegt.</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>Das Namensmuster darf keinen leeren Ordnernamen enthalten („//“ oder ein „/“ am Ende).</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Das Namensmuster darf keinen Ordner namens „.“ oder „..“ enthalten.</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>Ein Teil des Namensmusters könnte leer bleiben: Geben Sie ihm Text oder einen anderen Platzhalter als {append} und {ext}.</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>Das Namensmuster darf höchstens %1 Byte lang sein.</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>Das Namensmuster ist leer.</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>Farbprofil des Bildes beibehalten</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>In sRGB konvertieren</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>In sRGB konvertieren, ohne Profil</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>Änderungszeit des Originals</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>Aufnahmedatum des Fotos</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>Die Breite des neuen Bildes ist zu klein.</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>Die Höhe des neuen Bildes ist zu klein.</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>Der Prozentwert für das neue Bild muss zwischen 1 und 1000 liegen.</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>Ungültiger Zusatztext für den neuen Bildnamen.</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     (80 % empfohlen, 100 % verlustfrei)</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     (80 % empfohlen)</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     (für dieses Format ohne Wirkung)</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>Ungültiger Ausgabeordner. Bitte geben Sie einen vorhandenen Ordner an.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>Die Vorgabe „%1“ ist eingebaut und kann weder geändert noch gelöscht werden.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorgabe braucht einen Namen.</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>Der Name einer Vorgabe darf weder „/“ noch Steuerzeichen enthalten, nicht mit „.“ beginnen und nicht länger als 200 Byte sein.</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>Web: max. 2048 px, JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>E-Mail: max. 1280 px, JPEG 75, ohne Ort</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>Miniaturen: 320 x 320 füllen</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>Originalgröße als JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>Die Vorgabe „%1“ kann nicht in „%2“ gespeichert werden.</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>Es gibt keine gespeicherte Vorgabe „%1“.</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <translation>%1,%2 GB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 MB</translation>
    </message>
</context>
<context>
    <name>OnePicturePage</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>Die Konvertierung des Bildes ist leider fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>Die Konvertierung des Bildes ist leider fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Eine Datei namens „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>Ungültige neue Bildbreite!</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>Ungültige neue Bildhöhe!</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>Bitte geben Sie einen Dateinamen für das neue Bild an!</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>Bilddatei „%1“ nicht gefunden!</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>Glückwunsch, das Bild wurde erfolgreich konvertiert. Möchten Sie das konvertierte Bild ansehen?</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>Soll das vorhandene Bild %1 wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Ganz: %1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>Durch&amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> Konvertierungsbereich </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>Bildausschnitt</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Konvertierungsoptionen </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>Neue Breite:</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>Neue Höhe:</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Weitere Optionen ...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>Jetzt konvertieren!</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ganz</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>Ganzes Bild in der Ansicht</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>Ein Bildpixel auf einem Bildschirmpixel</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>Verkleinern (Strg+-, Strg+Mausrad)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>Vergrößern (Strg++, Strg+Mausrad)</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>Der Ausgabeordner „%1“ existiert nicht. Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Ausgabeordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>Freie Software unter der MIT-Lizenz: Sie dürfen sie nutzen, kopieren, ändern und weitergeben. Der vollständige Text steht in /usr/share/doc/vistrel/copyright.</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>Qt 6 für das Fenster; libjpeg-turbo, libpng mit zlib, giflib, libtiff, libwebp, libjxl, libheif und libexif zum Lesen und Schreiben der Bilder, LittleCMS für die Farben; jeweils unter eigener Lizenz.

Diese Software basiert teilweise auf der Arbeit der Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>Copyright © 2026 die Entwickler von Vistrel Converter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Stopping after the current picture...</source>
        <translation>Wird nach dem aktuellen Bild angehalten...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>Es wurde kein Programm zum Öffnen des Handbuchs gefunden. Öffnen Sie es in einem Webbrowser:
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>Das Handbuch ist nicht installiert.</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>Es werden gerade Bilder konvertiert. Nach den laufenden Bildern anhalten und schließen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - Bilder clever konvertieren</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>Mehrere Bilder konvertieren</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>Ein Bild konvertieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Bilder &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>Ordner über&amp;wachen...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>Überwachung b&amp;eenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>&amp;Mehrere Bilder konvertieren</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>&amp;Ein Bild konvertieren</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Optionen ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>&amp;Inhalt ...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>Ü&amp;ber Vistrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Vistrel.</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Wie die &amp;Arbeitsumgebung</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>Weitere Konvertierungsoptionen ...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> Ausgabeordner </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>Ordner des Quellbildes</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>In Ordner: </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>Ordnerstruktur im Ausgabeordner beibehalten</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Namensmuster:</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>Platzhalter in das Namensmuster einfügen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>KB  (0: unbegrenzt)</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>Progressives JPEG</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>Glatt skalieren (bessere Qualität)</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>Aufwand:</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF und JPEG XL: 0 am schnellsten, 9 kleinste Dateien</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>Kameradaten beibehalten (Datum, Kamera, Ort)</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>Ort beibehalten (GPS)</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>Dateizeit:</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>Beim Hinzufügen eines Ordners Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>Wenn der Name vergeben ist:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation>Vistrel Converter - Bilder clever konvertieren</translation>
    </message>
</context>
</TS>
