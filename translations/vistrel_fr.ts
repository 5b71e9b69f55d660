<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>Convertissez vos images intelligemment</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>Ajouter un dossier d&apos;images</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>Ajouter &amp;images</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Ajouter &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>&amp;Retirer la sélection</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>Nouv. taille</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>Désé&amp;lectionner</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> Aperçu de l&apos;image </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Options de conversion </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Haut.&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>Taille exacte</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Ajuster au cadre</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>Remplir et rogner</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Plus grand côté</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>Ne jamais agrandir les images</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>Texte à ajouter au nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Plus d&apos;options...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>&amp;Convertir maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (modifié)</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Supprimer le profil «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nom du profil&#xa0;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>I&amp;nterrompre</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>Aucun fichier image ne figure dans la liste.</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>Aucune image n&apos;est sélectionnée pour la conversion. Veuillez sélectionner au moins une image à convertir.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>Veuillez définir un dossier de sortie dans les options avant de surveiller un dossier, afin que les copies converties ne soient pas prises pour de nouvelles images.</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>Les images cochées sont celles du dossier surveillé, converties dès leur arrivée. Cochez d&apos;autres images, ou arrêtez la surveillance pour les convertir à nouveau.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>Le dossier de sortie «&#xa0;%1&#xa0;» est le dossier à surveiller ou le contient. Une surveillance ne prend jamais d&apos;images dans son dossier de sortie&#xa0;: veuillez choisir un dossier de sortie hors du dossier à surveiller.</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>Surveillance de %1</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>Surveillance de %1&#xa0;: le dossier a disparu&#xa0;; il sera de nouveau surveillé à son retour</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être surveillé&#xa0;; la surveillance est terminée.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A text and a note on it, as in &quot;a.jpg: the file is missing&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Converted as %1</source>
        <translation>Convertie sous %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertie</translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation>%1 (sans perte)</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1, au-delà des %2 demandés</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>Ignorée&#xa0;: copie de %1</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>Ignorée&#xa0;: un fichier de ce nom existe</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompue</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>Les copies occupent %1, soit %2&#xa0;% de moins que les originaux.</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>Les copies occupent %1, soit %2&#xa0;% de plus que les originaux.</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>%1 image convertie avec succès.</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>%1 images converties avec succès.</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>%1 image n&apos;a pas pu être convertie.</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>%1 images n&apos;ont pas pu être converties.</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>%1 image n&apos;a pas été convertie car la conversion a été interrompue.</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>%1 images n&apos;ont pas été converties car la conversion a été interrompue.</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>%1 image a été ignorée car un fichier de ce nom existe.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>%1 images ont été ignorées car un fichier de même nom existe.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non converties&#xa0;:</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>Enregistrées sous un autre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>Au-delà de la taille de fichier demandée&#xa0;:</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>Aucune image trouvée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>Illisible&#xa0;: image non prise en charge ou endommagée</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>Fichiers image (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>Autres fichiers image (*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>image non prise en charge ou endommagée</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>le dossier de sortie est introuvable</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>impossible d&apos;écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>le nom de sortie est trop long</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>la zone à découper sort de l&apos;image</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>la bibliothèque d&apos;images installée ne sait pas écrire ce format</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>la conversion a échoué</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>Ce modèle ne permet de former aucun nom.</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>Remplacer les anciennes copies</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>Garder les deux&#xa0;: numéroter la nouvelle</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>Ignorer l&apos;image</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>Le modèle de nom contient une balise inconnue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>Le nombre de chiffres du compteur dans %1 doit aller de 1 à 9, comme dans {n:3}.</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>La balise %1 n&apos;accepte rien après «&#xa0;:&#xa0;».</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>La date dans %1 n&apos;accepte que %Y, %y, %m, %d, %H, %M, %S et %% après un «&#xa0;%&#xa0;».</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>La date dans %1 demande un format sans «&#xa0;/&#xa0;», comme dans {date:%Y-%m}.</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>Le modèle de nom ne peut pas contenir de caractères de contrôle (comme un saut de ligne).</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>Le modèle de nom contient un «&#xa0;}&#xa0;» sans son «&#xa0;{&#xa0;».</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>Le modèle de nom contient un «&#xa0;{&#xa0;» sans son «&#xa0;}&#xa0;».</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>Le modèle de nom ne peut pas commencer par «&#xa0;/&#xa0;»&#xa0;: ses dossiers sont créés dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>Le modèle de nom ne peut pas contenir de nom de dossier vide («&#xa0;//&#xa0;», ou un «&#xa0;/&#xa0;» final).</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Le modèle de nom ne peut pas contenir de dossier nommé «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>Une partie du modèle de nom pourrait être vide&#xa0;: ajoutez-y du texte ou une balise autre que {append} et {ext}.</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>Le modèle de nom ne peut pas dépasser %1&#xa0;octets.</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>Le modèle de nom est vide.</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>Conserver le profil couleur de l&apos;image</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>Convertir en sRGB</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>Convertir en sRGB, sans profil</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>date de modification de l&apos;original</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>date de prise de vue</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>La largeur de la nouvelle image est trop petite.</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>La hauteur de la nouvelle image est trop petite.</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>Le pourcentage de la nouvelle image doit être compris entre 1 et 1000.</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>Le texte à ajouter au nom de la nouvelle image n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     (80&#xa0;% recommandé, 100&#xa0;% sans perte)</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     (80&#xa0;% recommandé)</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     (non utilisé pour ce format)</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>Dossier de sortie non valide, veuillez indiquer un dossier existant.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» est prédéfini et ne peut être ni modifié ni supprimé.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un profil doit avoir un nom.</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>Le nom d&apos;un profil ne peut pas contenir de «&#xa0;/&#xa0;» ni de caractère de contrôle, ni commencer par «&#xa0;.&#xa0;», ni dépasser 200&#xa0;octets.</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>Web&#xa0;: 2048 px max., JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>E-mail&#xa0;: 1280 px max., JPEG 75, sans lieu</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>Miniatures&#xa0;: remplir 320 x 320</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>Taille d&apos;origine en JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>Impossible d&apos;enregistrer le profil «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>Il n&apos;existe aucun profil enregistré «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <translation>%1,%2&#xa0;Go</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2&#xa0;Mo</translation>
    </message>
</context>
<context>
    <name>OnePicturePage</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>Désolé, la conversion de l&apos;image a échoué.</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>Désolé, la conversion de l&apos;image a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>Largeur de la nouvelle image non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>Hauteur de la nouvelle image non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>Veuillez indiquer un nom de fichier pour la nouvelle image&#xa0;!</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>Fichier image «&#xa0;%1&#xa0;» introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>Félicitations, la conversion de l&apos;image a réussi. Voulez-vous afficher l&apos;image convertie&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>Voulez-vous vraiment remplacer l&apos;image existante&#xa0;: %1&#xa0;?</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Ajusté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Actualise&amp;r</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> Zone à convertir </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>Partie de l&apos;image</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Y&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Haut.&#xa0;:</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Options de conversion </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Plus d&apos;options...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>Convertir maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>Toute l&apos;image dans la vue</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>Un pixel de l&apos;image par pixel d&apos;écran</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>Zoom arrière (Ctrl+-, Ctrl+molette)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>Zoom avant (Ctrl++, Ctrl+molette)</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>Le dossier de sortie «&#xa0;%1&#xa0;» n&apos;existe pas. Le créer&#xa0;?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>Impossible de créer le dossier de sortie «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>Logiciel libre sous licence MIT&#xa0;: vous pouvez l&apos;utiliser, le copier, le modifier et le redistribuer. Le texte complet se trouve dans /usr/share/doc/vistrel/copyright.</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>Qt 6 pour la fenêtre&#xa0;; libjpeg-turbo, libpng avec zlib, giflib, libtiff, libwebp, libjxl, libheif et libexif pour lire et écrire les images, LittleCMS pour leurs couleurs&#xa0;; chacune sous sa propre licence.

Ce logiciel est basé en partie sur les travaux de l&apos;Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>Copyright © 2026 les auteurs de Vistrel Converter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Réalisé avec</translation>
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
        <translation>Interruption après l&apos;image en cours...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>Aucun programme permettant d&apos;ouvrir le manuel n&apos;a été trouvé. Ouvrez-le dans un navigateur web&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>Le manuel n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>Des images sont en cours de conversion. Interrompre après les images en cours et fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - Convertissez vos images intelligemment</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>Convertir plusieurs images</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>Convertir une image</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Ajouter des &amp;images</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>&amp;Surveiller un dossier...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>&amp;Arrêter la surveillance</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>Convertir &amp;plusieurs images</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>Convertir &amp;une image</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel sur le &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>À &amp;propos de Vistrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>La langue changera au prochain démarrage de Vistrel.</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Suivre le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>Plus d&apos;options de conversion...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> Dossier de sortie </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>Même dossier que l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>Dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>Conserver l&apos;arborescence dans le dossier de sortie</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Modèle de nom&#xa0;:</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>Insérer une balise dans le modèle de nom</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Au maximum</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>Ko  (0&#xa0;: sans limite)</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>JPEG progressif</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>Redimensionnement de qualité</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>Effort&#xa0;:</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF et JPEG XL&#xa0;: 0 le plus rapide, 9 les fichiers les plus petits</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>Conserver les informations de prise de vue (date, appareil, lieu)</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>Conserver le lieu (GPS)</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>Date des copies&#xa0;:</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>Inclure les sous-dossiers lors de l&apos;ajout d&apos;un dossier</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>Si la copie existe déjà&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation>Vistrel Converter - Convertissez vos images intelligemment</translation>
    </message>
</context>
</TS>
