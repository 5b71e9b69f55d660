<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A text and a note on it, as in &quot;a.jpg: the file is missing&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnePicturePage</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Stopping after the current picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
