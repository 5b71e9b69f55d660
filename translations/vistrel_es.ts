<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>Convierta sus imágenes de forma inteligente</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>Añadir una carpeta de imágenes</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>Añadir &amp;imágenes</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Añadir car&amp;peta</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>&amp;Quitar seleccionadas</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>Tam. nuevo</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>Dese&amp;leccionar</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> Vista previa </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Opciones de conversión </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>Tamaño exacto</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Ajustar al marco</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>Rellenar y recortar</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado mayor</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>No ampliar imágenes pequeñas</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>Texto a añadir al nombre nuevo:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Más opciones...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>¡&amp;Convertir ahora!</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (modificado)</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>¿Eliminar el perfil «%1»?</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nombre del perfil:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>No hay ningún archivo de imagen en la lista.</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>No hay ninguna imagen seleccionada para convertir. Seleccione al menos una imagen para la conversión.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Vigilar una carpeta</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>Defina una carpeta de salida en las opciones antes de vigilar una carpeta, para que las copias convertidas no se tomen por imágenes nuevas.</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>Las imágenes marcadas son las de la carpeta vigilada, que se convierten a medida que llegan. Marque otras imágenes, o deje de vigilar para volver a convertirlas.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>La carpeta de salida «%1» es la carpeta que se va a vigilar o la contiene. Una vigilancia nunca toma imágenes de su carpeta de salida; elija una carpeta de salida fuera de la carpeta que se va a vigilar.</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>Vigilando %1</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>Vigilando %1: la carpeta ha desaparecido; se volverá a vigilar cuando vuelva</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>No se puede vigilar la carpeta «%1»; la vigilancia ha terminado.</translation>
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
        <translation>Convertida como %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertida</translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation>%1 (sin pérdida)</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1, por encima de los %2 pedidos</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>Omitida: copia de %1</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>Omitida: ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>Las copias ocupan %1, un %2&#xa0;% menos que los originales.</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>Las copias ocupan %1, un %2&#xa0;% más que los originales.</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>Imágenes convertidas correctamente: %1.</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>%1 imágenes convertidas correctamente.</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>%1 imagen no se pudo convertir.</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>%1 imágenes no se pudieron convertir.</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>%1 imagen no se convirtió porque se detuvo la conversión.</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>%1 imágenes no se convirtieron porque se detuvo la conversión.</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>%1 imagen se omitió porque ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>%1 imágenes se omitieron porque ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>No convertidas:</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>Guardadas con otro nombre:</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>Por encima del tamaño de archivo pedido:</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>No se encontraron imágenes en «%1».</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>No se puede leer: imagen no compatible o dañada</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>Archivos de imagen (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>Otros archivos de imagen (*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>imagen no compatible o dañada</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>la carpeta de salida no existe</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de salida</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>el nombre de salida es demasiado largo</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>la zona a recortar queda fuera de la imagen</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>la biblioteca de imágenes instalada no puede escribir este formato</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>la conversión falló</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>Con este patrón no se puede formar ningún nombre.</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>Reemplazar las copias anteriores</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>Conservar ambas: numerar la copia nueva</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>Omitir la imagen</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>El patrón de nombre contiene una etiqueta desconocida: %1.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>El número de cifras del contador en %1 debe ser de 1 a 9, como en {n:3}.</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>La etiqueta %1 no admite nada después de «:».</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>La fecha en %1 solo admite %Y, %y, %m, %d, %H, %M, %S y %% después de un «%».</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>La fecha en %1 necesita un formato sin «/», como en {date:%Y-%m}.</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>El patrón de nombre no puede contener caracteres de control (como un salto de línea).</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>El patrón de nombre contiene una «}» sin su «{».</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>El patrón de nombre contiene una «{» sin su «}».</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>El patrón de nombre no puede empezar por «/»: sus carpetas se crean dentro de la carpeta de salida.</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>El patrón de nombre no puede contener un nombre de carpeta vacío («//», o una «/» al final).</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>El patrón de nombre no puede contener una carpeta llamada «.» o «..».</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>Una parte del patrón de nombre podría quedar vacía: añádale texto o una etiqueta distinta de {append} y {ext}.</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>El patrón de nombre admite como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>El patrón de nombre está vacío.</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>Conservar el perfil de color de la imagen</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>Convertir a sRGB</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>Convertir a sRGB, sin perfil</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>fecha de modificación del original</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>fecha en que se tomó la foto</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>El ancho de la nueva imagen es demasiado pequeño.</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>El alto de la nueva imagen es demasiado pequeño.</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>El porcentaje de la nueva imagen debe estar entre 1 y 1000.</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>El texto añadido al nombre de la nueva imagen no es válido.</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     (se recomienda 80&#xa0;%, 100&#xa0;% sin pérdida)</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     (se recomienda 80&#xa0;%)</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     (no se usa en este formato)</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>Carpeta de salida no válida; indique una carpeta existente.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>El perfil «%1» está predefinido y no se puede modificar ni eliminar.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un perfil necesita un nombre.</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>El nombre de un perfil no puede contener «/» ni caracteres de control, empezar por «.» ni superar los 200 bytes.</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>Web: 2048 px máx., JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>Correo: 1280 px máx., JPEG 75, sin ubicación</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>Miniaturas: rellenar 320 x 320</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>Tamaño original en JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>No se puede guardar el perfil «%1» en «%2».</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>No existe ningún perfil guardado «%1».</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>Lo sentimos, no se pudo convertir la imagen.</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>Lo sentimos, no se pudo convertir la imagen: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ya existe un archivo llamado «%1». ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>¡El ancho de la nueva imagen no es válido!</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>¡El alto de la nueva imagen no es válido!</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>¡Indique un nombre de archivo para la nueva imagen!</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>¡No se encuentra el archivo de imagen «%1»!</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>Enhorabuena, la imagen se ha convertido correctamente. ¿Desea ver la imagen convertida?</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>¿Seguro que desea sobrescribir la imagen existente: %1?</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Ajuste: %1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Examinar</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Actualiza&amp;r</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> Zona a convertir </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>Parte de la imagen</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izq.:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Opciones de conversión </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>Ancho nuevo:</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>Alto nuevo:</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Más opciones...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>¡Convertir ahora!</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>Imagen completa en la vista</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>Un píxel de la imagen por píxel de pantalla</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>Alejar (Ctrl+-, Ctrl+rueda)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>Acercar (Ctrl++, Ctrl+rueda)</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>La carpeta de salida «%1» no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>No se puede crear la carpeta de salida «%1».</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>Software libre con licencia MIT: puede usarlo, copiarlo, modificarlo y redistribuirlo. El texto completo está en /usr/share/doc/vistrel/copyright.</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>Qt 6 para la ventana; libjpeg-turbo, libpng con zlib, giflib, libtiff, libwebp, libjxl, libheif y libexif para leer y escribir imágenes, LittleCMS para sus colores; cada una con su propia licencia.

Este software se basa en parte en el trabajo del Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>Copyright © 2026 los autores de Vistrel Converter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Hecho con</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Stopping after the current picture...</source>
        <translation>Deteniendo tras la imagen en curso...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>No se encontró ningún programa para abrir el manual. Ábralo en un navegador web:
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>El manual no está instalado.</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>Se están convirtiendo imágenes. ¿Detener tras las imágenes en curso y cerrar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - Convierta sus imágenes de forma inteligente</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>Convertir varias imágenes</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>Convertir una imagen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Añadir &amp;imágenes</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Añadir &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>&amp;Vigilar una carpeta...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>&amp;Dejar de vigilar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>Convertir &amp;varias imágenes</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>Convertir &amp;una imagen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel en la &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>&amp;Acerca de Vistrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Vistrel.</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Seguir el &amp;escritorio</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>Más opciones de conversión...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> Carpeta de salida </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>La misma carpeta que la imagen original</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>Carpeta: </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>Conservar la estructura de carpetas en la carpeta de salida</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Patrón de nombre:</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>Insertar una etiqueta en el patrón de nombre</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Como máximo</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>KB  (0: sin límite)</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>JPEG progresivo</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>Escalado suave (mejor calidad)</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>Esfuerzo:</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF y JPEG XL: 0 el más rápido, 9 los archivos más pequeños</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>Conservar la información de la cámara (fecha, cámara, ubicación)</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>Conservar la ubicación (GPS)</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>Fecha de copias:</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>Incluir subcarpetas al añadir una carpeta</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>Si la copia ya existe:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation>Vistrel Converter - Convierta sus imágenes de forma inteligente</translation>
    </message>
</context>
</TS>
