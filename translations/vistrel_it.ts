<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>Converti le tue immagini con intelligenza</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>Aggiungi cartella di immagini</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>Aggiungi &amp;immagini</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>&amp;Rimuovi selezionate</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largh.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dim. file</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Risp.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Seleziona tutte</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>&amp;Deseleziona tutte</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> Anteprima immagine </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Opzioni di conversione </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largh.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dim.:</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>Dimensione esatta</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Adatta all&apos;interno</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>Riempi e ritaglia</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Stessa dimensione</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lato lungo</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>Non ingrandire immagini piccole</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>Testo da aggiungere al nuovo nome:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Altre opzioni ...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>Converti &amp;ora!</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (modificato)</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Eliminare il profilo «%1»?</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva come...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nome del profilo:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>I&amp;nterrompi</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>L&apos;elenco non contiene alcun file immagine.</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>Nessuna immagine selezionata per la conversione. Selezionare almeno un&apos;immagine da convertire.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Monitora cartella</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>Prima di monitorare una cartella, impostare nelle opzioni una cartella di destinazione, in modo che le copie convertite non vengano scambiate per nuove immagini.</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>Le immagini selezionate sono quelle della cartella monitorata, che vengono convertite man mano che arrivano. Selezionare altre immagini, o interrompere il monitoraggio per convertirle di nuovo.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>La cartella di destinazione «%1» è la cartella da monitorare o la contiene. Un monitoraggio non prende mai immagini dalla propria cartella di destinazione: scegliere una cartella di destinazione esterna alla cartella da monitorare.</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>Monitoraggio di %1</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>Monitoraggio di %1: la cartella è scomparsa; verrà monitorata di nuovo quando ricompare</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>Impossibile monitorare la cartella «%1»: il monitoraggio è terminato.</translation>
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
        <translation>Convertita come %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertita</translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation>%1 (senza perdita)</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1, oltre i %2 richiesti</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>Saltata: copia di %1</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>Saltata: file già esistente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>Le copie occupano %1, il %2 % in meno rispetto agli originali.</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>Le copie occupano %1, il %2 % in più rispetto agli originali.</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>%1 immagine convertita correttamente.</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>%1 immagini convertite correttamente.</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>Impossibile convertire %1 immagine.</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>Impossibile convertire %1 immagini.</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>%1 immagine non è stata convertita perché l&apos;operazione è stata interrotta.</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>%1 immagini non sono state convertite perché l&apos;operazione è stata interrotta.</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>%1 immagine è stata saltata perché esiste già un file con quel nome.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>%1 immagini sono state saltate perché esistono già file con quei nomi.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non convertite:</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>Salvate con un altro nome:</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>Oltre la dimensione file richiesta:</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>Nessuna immagine trovata in «%1».</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>Illeggibile: formato non supportato o file danneggiato</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>File immagine (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>Altri file immagine (*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>formato non supportato o file danneggiato</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>la cartella di destinazione non esiste</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>la cartella di destinazione non è scrivibile</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>il nome di destinazione è troppo lungo</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>l&apos;area da ritagliare è fuori dall&apos;immagine</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>la libreria di immagini installata non può scrivere questo formato</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>la conversione non è riuscita</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>Con questo modello non si può creare alcun nome.</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>Sostituisci le copie precedenti</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>Mantieni entrambe: numera la nuova copia</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>Salta l&apos;immagine</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>Il modello del nome contiene il segnaposto sconosciuto %1.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>Il numero di cifre del contatore in %1 deve essere da 1 a 9, come in {n:3}.</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>Il segnaposto %1 non accetta nulla dopo «:».</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>La data in %1 accetta dopo «%» solo %Y, %y, %m, %d, %H, %M, %S e %%.</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>La data in %1 richiede un formato senza «/», come in {date:%Y-%m}.</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>Il modello del nome non può contenere caratteri di controllo (come un a capo).</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>Il modello del nome contiene una «}» senza la «{» corrispondente.</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>Il modello del nome contiene una «{» senza la «}» corrispondente.</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>Il modello del nome non può iniziare con «/»: le sue cartelle vengono create nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>Il modello del nome non può contenere un nome di cartella vuoto («//» o una «/» finale).</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Il modello del nome non può contenere una cartella chiamata «.» o «..».</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>Una parte del modello del nome potrebbe risultare vuota: inserirvi del testo o un segnaposto diverso da {append} e {ext}.</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>Il modello del nome può occupare al massimo %1 byte.</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>Il modello del nome è vuoto.</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>Mantieni il profilo colore dell&apos;immagine</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>Converti in sRGB</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>Converti in sRGB, senza profilo</translation>
    </message>
    <message>
        <source>now</source>
        <translation>adesso</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>ora di modifica dell&apos;originale</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>data di scatto della foto</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>La larghezza della nuova immagine è troppo piccola.</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>L&apos;altezza della nuova immagine è troppo piccola.</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>La percentuale della nuova immagine deve essere tra 1 e 1000.</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>Il testo da aggiungere al nome della nuova immagine non è valido.</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     (consigliato 80%, 100% senza perdita)</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     (consigliato 80%)</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     (non usata per questo formato)</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>Cartella di destinazione non valida: specificare una cartella esistente.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>Il profilo «%1» è predefinito e non può essere modificato né eliminato.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un profilo deve avere un nome.</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>Il nome di un profilo non può contenere «/» o caratteri di controllo, iniziare con «.» o superare i 200 byte.</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>Web: max 2048 px, JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>E-mail: max 1280 px, JPEG 75, senza posizione</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>Miniature: riempi 320 x 320</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>Stessa dimensione, JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>Impossibile salvare il profilo «%1» in «%2».</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>Nessun profilo salvato con il nome «%1».</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>Spiacenti, la conversione dell&apos;immagine non è riuscita.</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>Spiacenti, la conversione dell&apos;immagine non è riuscita: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Esiste già un file chiamato «%1». Sostituirlo?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>Larghezza della nuova immagine non valida!</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>Altezza della nuova immagine non valida!</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>Specificare un nome file per la nuova immagine!</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>File immagine «%1» non trovato!</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>Complimenti, la conversione è stata completata correttamente. Visualizzare l&apos;immagine convertita?</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>Sovrascrivere davvero l&apos;immagine esistente %1?</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Adatta: %1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Sfoglia</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> Area di conversione </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>Parte dell&apos;immagine</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largh.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Opzioni di conversione </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>Nuova largh.:</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>Nuova alt.:</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Altre opzioni ...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>Converti ora!</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>Immagine intera nella vista</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>Un pixel dell&apos;immagine per pixel dello schermo</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>Riduci (Ctrl+-, Ctrl+rotellina)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>Ingrandisci (Ctrl++, Ctrl+rotellina)</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>La cartella di destinazione «%1» non esiste. Crearla?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>Impossibile creare la cartella di destinazione «%1».</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>Software libero con licenza MIT: è possibile usarlo, copiarlo, modificarlo e distribuirlo. Il testo completo si trova in /usr/share/doc/vistrel/copyright.</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>Qt 6 per la finestra; libjpeg-turbo, libpng con zlib, giflib, libtiff, libwebp, libjxl, libheif e libexif per leggere e scrivere le immagini, LittleCMS per i colori; ciascuna con la propria licenza.

Questo software è basato in parte sul lavoro dell&apos;Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>Copyright © 2026 gli autori di Vistrel Converter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Realizzato con</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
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
        <translation>Interruzione dopo l&apos;immagine corrente...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>Non è stato trovato alcun programma per aprire il manuale. Aprirlo in un browser web:
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>Il manuale non è installato.</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>Conversione delle immagini in corso. Interrompere dopo le immagini in lavorazione e chiudere?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - Converti le tue immagini con intelligenza</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>Converti più immagini</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>Converti un&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Aggiungi &amp;immagini</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>&amp;Monitora cartella...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>&amp;Termina monitoraggio</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>Converti &amp;più immagini</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>Converti &amp;un&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opzioni ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>&amp;Sommario ...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel sul &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>&amp;Informazioni su Vistrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Lingua di &amp;sistema</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>La lingua cambierà al prossimo avvio di Vistrel.</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Come il &amp;desktop</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Chiaro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scuro</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Scegli cartella di destinazione</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>Altre opzioni di conversione ...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> Cartella di destinazione </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>Stessa cartella dell&apos;immagine di origine</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>Cartella: </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>Mantieni la struttura delle cartelle nella destinazione</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Modello nome:</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>Inserisci un segnaposto nel modello del nome</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Al massimo</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>KB  (0: nessun limite)</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>JPEG progressivo</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>Ridimensionamento di qualità</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>Sforzo:</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF e JPEG XL: 0 più veloce, 9 file più piccoli</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>Mantieni i dati della fotocamera (data, fotocamera, posizione)</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>Mantieni posizione (GPS)</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colori:</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>Data dei file:</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>Includi le sottocartelle quando si aggiunge una cartella</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>Se il nome è già in uso:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation>Vistrel Converter - Converti le tue immagini con intelligenza</translation>
    </message>
</context>
</TS>
