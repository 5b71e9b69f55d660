<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>智能转换您的图片</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>添加图片文件夹</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>添加图片(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>添加文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>移除选中项(&amp;R)</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>图片文件名</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>新大小</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>节省</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>全选(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>取消全选(&amp;L)</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> 图片预览 </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> 转换选项 </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>精确尺寸</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>适应框内</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>填满并裁剪</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>长边</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>不放大较小的图片</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>新图片名称附加文字：</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>更多选项...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>立即转换！(&amp;C)</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1（已更改）</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>要删除预设“%1”吗？</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预设：</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>预设名称：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>列表中没有图片文件。</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>没有选中要转换的图片。请至少选中一张图片进行转换。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>监视文件夹前，请先在选项中设置输出文件夹，以免转换后的副本被当作新图片。</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>勾选的图片属于被监视的文件夹，会在到达时自动转换。请勾选其他图片，或停止监视后再重新转换它们。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>输出文件夹“%1”就是要监视的文件夹或包含它。监视从不从其输出文件夹中获取图片，请选择位于要监视的文件夹之外的输出文件夹。</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>正在监视 %1</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>正在监视 %1：该文件夹已消失；它重新出现时将再次被监视</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>无法监视文件夹“%1”，监视已结束。</translation>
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
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Converted as %1</source>
        <translation>已转换为 %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation>%1（无损）</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1，超出指定的 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>已跳过：%1 的副本</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>已跳过：同名文件已存在</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>副本共占 %1，比原文件小 %2 %。</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>副本共占 %1，比原文件大 %2 %。</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>已成功转换 %1 张图片。</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>已成功转换 %1 张图片。</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>%1 张图片无法转换。</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>%1 张图片无法转换。</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>因转换已停止，%1 张图片未转换。</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>因转换已停止，%1 张图片未转换。</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>因同名文件已存在，已跳过 %1 张图片。</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>因同名文件已存在，已跳过 %1 张图片。</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>未转换：</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>以其他名称保存：</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>超出指定文件大小：</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>在“%1”中未找到图片。</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>无法读取：不是本程序可读取的图片，或已损坏</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>图片文件 (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>其他图片文件(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>不是本程序可读取的图片，或已损坏</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>尺寸过大</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>输出文件夹不存在</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>无法写入输出文件夹</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>输出文件名过长</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>要裁剪的区域超出了图片范围</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>已安装的图像库无法写入此格式</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>无法用此命名模式生成名称。</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>替换旧副本</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>保留两者：为新副本编号</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>跳过该图片</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>命名模式包含未知标记 %1。</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>%1 中计数器的位数必须为 1 到 9，例如 {n:3}。</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>标记 %1 的“:”之后不能有内容。</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>%1 中的日期在“%”之后只能使用 %Y、%y、%m、%d、%H、%M、%S 和 %%。</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>%1 中的日期格式不能包含“/”，例如 {date:%Y-%m}。</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>命名模式不能包含控制字符（如换行符）。</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>命名模式中有缺少对应“{”的“}”。</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>命名模式中有缺少对应“}”的“{”。</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>命名模式不能以“/”开头：其中的文件夹会建在输出文件夹下。</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>命名模式不能包含空的文件夹名（“//”或末尾的“/”）。</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>命名模式不能包含名为“.”或“..”的文件夹。</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>命名模式的某一部分可能为空：请为其加入文字，或 {append} 和 {ext} 以外的标记。</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>命名模式最多只能有 %1 个字节。</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>命名模式为空。</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>保留图片的颜色配置文件</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>转换为 sRGB</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>转换为 sRGB，不嵌入配置文件</translation>
    </message>
    <message>
        <source>now</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>原文件的修改时间</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>照片的拍摄时间</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>新图片的宽度太小。</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>新图片的高度太小。</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>新图片的百分比必须在 1 到 1000 之间。</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>新图片名称的附加文字无效。</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     （建议 80%，100% 为无损）</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     （建议 80%）</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     （此格式不使用）</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>输出文件夹无效，请指定一个已存在的文件夹。</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>预设“%1”是内置预设，无法更改或删除。</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>预设必须有名称。</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>预设名称不能包含“/”或控制字符，不能以“.”开头，也不能超过 200 个字节。</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>网页：适应 2048 px，JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>电子邮件：适应 1280 px，JPEG 75，无位置</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>缩略图：填满 320 x 320</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>原尺寸转 JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>无法将预设“%1”写入“%2”。</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>没有已保存的预设“%1”。</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <translation>%1.%2 GB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1.%2 MB</translation>
    </message>
</context>
<context>
    <name>OnePicturePage</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>抱歉，图片转换失败。</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>抱歉，图片转换失败：%1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>名为“%1”的文件已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>新图片的宽度无效！</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>新图片的高度无效！</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>请为新图片指定文件名！</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>找不到图片文件“%1”！</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>恭喜，图片转换成功完成。要查看转换后的图片吗？</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>确定要覆盖现有图片 %1 吗？</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>适应：%1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>图片文件：</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>浏览(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> 转换区域 </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>整张图片</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>图片的一部分</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> 转换选项 </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>新宽度：</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>新高度：</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>更多选项...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>立即转换！</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>在视图中显示整张图片</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>实际大小：一个图片像素对应一个屏幕像素</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>缩小（Ctrl+-，Ctrl+滚轮）</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>放大（Ctrl++，Ctrl+滚轮）</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>输出文件夹“%1”不存在。要创建吗？</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>无法创建输出文件夹“%1”。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>本软件是采用 MIT 许可证的自由软件：您可以使用、复制、修改和分发它。许可证全文位于 /usr/share/doc/vistrel/copyright。</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>窗口使用 Qt 6；图片的读写使用 libjpeg-turbo、libpng（含 zlib）、giflib、libtiff、libwebp、libjxl、libheif 和 libexif，颜色处理使用 LittleCMS；它们各自遵循其许可证。

本软件部分基于 Independent JPEG Group 的工作成果。</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>版权所有 © 2026 Vistrel Converter 的开发者</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>使用的软件库</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Stopping after the current picture...</source>
        <translation>将在当前图片完成后停止...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>找不到可打开手册的程序。请在网页浏览器中打开：
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>未安装手册。</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>正在转换图片。要在处理中的图片完成后停止并关闭吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - 智能转换您的图片</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>转换多张图片</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>转换单张图片</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>添加图片(&amp;P)</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>添加文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>监视文件夹(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>停止监视(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>转换多张图片(&amp;M)</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>转换单张图片(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>帮助内容(&amp;C)...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel 网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>关于 Vistrel(&amp;A)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>系统语言(&amp;S)</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>语言将在下次启动 Vistrel 时更改。</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>主题(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>跟随桌面(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>浅色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>更多转换选项...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> 输出文件夹 </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>与源图片相同的文件夹</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>文件夹： </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>在输出文件夹中保留原文件夹结构</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>命名模式：</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>在命名模式中插入标记</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>转换质量：</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>不超过</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>KB（0 表示不限）</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>渐进式 JPEG</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>平滑缩放（质量更好）</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF 和 JPEG XL：0 最快，9 文件最小</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>保留相机信息（日期、相机、位置）</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>保留位置信息（GPS）</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>副本文件时间：</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>添加文件夹时包含子文件夹</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>副本名称已被占用时：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景色</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation>Vistrel Converter - 智能转换您的图片</translation>
    </message>
</context>
</TS>
