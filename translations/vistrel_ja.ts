<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>画像をスマートに変換</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>画像フォルダーの追加</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>画像を追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>フォルダー追加(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>選択項目を削除(&amp;R)</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>画像ファイル名</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>新サイズ</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>削減率</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>すべて選択(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>選択を解除(&amp;L)</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> 画像プレビュー </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> 変換オプション </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>指定サイズ</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>枠内に収める</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>埋めてトリミング</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>長辺</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>小さい画像は拡大しない</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>新しい画像名に追加する文字列:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>その他のオプション...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>今すぐ変換！(&amp;C)</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (変更あり)</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットの保存</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>プリセット「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>設定:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>別名で保存...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>プリセット名:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>リストに画像ファイルがありません。</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>変換する画像が選択されていません。少なくとも 1 枚の画像を選択してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>フォルダーの監視</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>フォルダーを監視する前に、オプションで出力フォルダーを設定してください。変換後のコピーが新しい画像として扱われないようにするためです。</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>チェックした画像は監視中のフォルダーのもので、届いた時点で変換されます。ほかの画像をチェックするか、監視を停止してから変換し直してください。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>出力フォルダー「%1」は監視するフォルダーそのものか、それを含んでいます。監視は出力フォルダーから画像を取り込まないため、監視するフォルダーの外にある出力フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>%1 を監視中</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>%1 を監視中: フォルダーがなくなりました。戻ると再び監視されます</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>フォルダー「%1」を監視できないため、監視を終了しました。</translation>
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
        <translation>%1 として変換</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>%1 (lossless)</source>
        <extracomment>A result cell&apos;s text for a copy made without decoding the picture.</extracomment>
        <translation>%1 (ロスレス)</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1、指定の %2 を超過</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>スキップ: %1 のコピー</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>スキップ: 同名のファイルがあります</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>コピーの合計は %1 で、元のファイルより %2 % 小さくなりました。</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>コピーの合計は %1 で、元のファイルより %2 % 大きくなりました。</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>%1 枚の画像を変換しました。</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>%1 枚の画像を変換しました。</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>%1 枚の画像を変換できませんでした。</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>%1 枚の画像を変換できませんでした。</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>変換が中止されたため、%1 枚の画像は変換されませんでした。</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>変換が中止されたため、%1 枚の画像は変換されませんでした。</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>同名のファイルがあるため、%1 枚の画像をスキップしました。</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>同名のファイルがあるため、%1 枚の画像をスキップしました。</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>変換されなかった画像:</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>別の名前で保存:</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>指定のファイルサイズを超過:</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>「%1」に画像が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>読み込めません: このプログラムで読めない画像か、破損しています</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>画像ファイル (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>その他の画像ファイル(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>このプログラムで読めない画像か、破損しています</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>サイズが大きすぎます</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>出力フォルダーがありません</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>出力フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>出力ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>切り抜く範囲が画像の外にあります</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>インストールされている画像ライブラリではこの形式を書き込めません</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>この命名パターンでは名前を作成できません。</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>古いコピーを置き換える</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>両方残す: 新しいコピーに番号を付ける</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>その画像をスキップ</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>命名パターンに不明なトークン %1 があります。</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>%1 のカウンターの桁数は 1～9 にしてください ({n:3} など)。</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>トークン %1 では「:」の後に何も指定できません。</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>%1 の日付では「%」の後に %Y、%y、%m、%d、%H、%M、%S、%% だけを使用できます。</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>%1 の日付の書式には「/」を使えません ({date:%Y-%m} など)。</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>命名パターンに制御文字 (改行など) は使えません。</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>命名パターンに対応する「{」のない「}」があります。</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>命名パターンに対応する「}」のない「{」があります。</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>命名パターンを「/」で始めることはできません。フォルダーは出力フォルダーの中に作成されます。</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>命名パターンに空のフォルダー名 (「//」や末尾の「/」) は使えません。</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>命名パターンに「.」や「..」という名前のフォルダーは使えません。</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>命名パターンの一部が空になる可能性があります。文字か、{append} と {ext} 以外のトークンを入れてください。</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>命名パターンは %1 バイト以内にしてください。</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>命名パターンが空です。</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>画像のカラープロファイルを保持</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>sRGB に変換</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>sRGB に変換 (プロファイルなし)</translation>
    </message>
    <message>
        <source>now</source>
        <translation>現在の日時</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>元のファイルの更新日時</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>写真の撮影日時</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>新しい画像の幅が小さすぎます。</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>新しい画像の高さが小さすぎます。</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>新しい画像のパーセントは 1～1000 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>新しい画像名に追加する文字列が無効です。</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     (推奨は 80%、100% はロスレス)</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     (推奨は 80%)</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     (この形式では使用しません)</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>出力フォルダーが無効です。既存のフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>プリセット「%1」は組み込みのため、変更や削除はできません。</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>プリセットには名前が必要です。</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>プリセット名には「/」や制御文字を使えず、「.」で始めることも、200 バイトを超えることもできません。</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>Web: 2048 px 内、JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>メール: 1280 px 内、JPEG 75、位置情報なし</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>サムネイル: 320 x 320 トリミング</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>元のサイズで JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>プリセット「%1」を「%2」に書き込めません。</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>保存されたプリセット「%1」はありません。</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>画像の変換に失敗しました。</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>画像の変換に失敗しました: %1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>「%1」という名前のファイルは既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>新しい画像の幅が無効です。</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>新しい画像の高さが無効です。</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>新しい画像のファイル名を指定してください。</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>画像ファイル「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>画像の変換が正常に完了しました。変換後の画像を表示しますか？</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>既存の画像 %1 を上書きしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>全体: %1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>画像ファイル:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>参照(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> 変換範囲 </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>画像の一部</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> 変換オプション </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>新しい幅:</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>新しい高さ:</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>その他のオプション...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>今すぐ変換！</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>画像全体を表示</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>等倍表示: 画像の 1 ピクセルを画面の 1 ピクセルで表示</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>縮小 (Ctrl+-、Ctrl+ホイール)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>拡大 (Ctrl++、Ctrl+ホイール)</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>出力フォルダー「%1」がありません。作成しますか？</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>出力フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。自由に使用、複製、改変、再配布できます。全文は /usr/share/doc/vistrel/copyright にあります。</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>ウィンドウに Qt 6、画像の読み書きに libjpeg-turbo、libpng (zlib)、giflib、libtiff、libwebp、libjxl、libheif、libexif、色の処理に LittleCMS を使用しています。それぞれ独自のライセンスに従います。

本ソフトウェアの一部は Independent JPEG Group の成果に基づいています。</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>著作権 © 2026 Vistrel Converter の開発者</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>使用しているライブラリ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Stopping after the current picture...</source>
        <translation>現在の画像の処理後に停止します...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>マニュアルを開くプログラムが見つかりません。Web ブラウザーで開いてください:
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>マニュアルがインストールされていません。</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>画像を変換中です。処理中の画像が終わったら停止して閉じますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - 画像をスマートに変換</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>複数の画像を変換</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>1 枚の画像を変換</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>画像を追加(&amp;P)</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>フォルダーを追加(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>フォルダーを監視(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>監視を停止(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>複数の画像を変換(&amp;M)</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>1 枚の画像を変換(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>目次(&amp;C)...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel の Web サイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>Vistrel について(&amp;A)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>システムの言語(&amp;S)</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>言語は次回 Vistrel を起動したときに切り替わります。</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>テーマ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>デスクトップに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>ライト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ダーク(&amp;D)</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>出力フォルダーの選択</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>その他の変換オプション...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> 出力先フォルダー </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>元の画像と同じフォルダー</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>フォルダー: </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>出力フォルダー内に元のフォルダー構成を保持</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>命名パターン:</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>命名パターンにトークンを挿入</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>変換品質:</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>KB  (0: 制限なし)</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>プログレッシブ JPEG</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>スムーズなリサイズ (高画質)</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>圧縮強度:</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF と JPEG XL: 0 が最速、9 でファイルが最小</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>カメラ情報を保持 (日付、カメラ、位置)</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>位置情報を保持 (GPS)</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>カラー:</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>コピーの日時:</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>フォルダーの追加時にサブフォルダーも含める</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>同名のファイルがある場合:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>Vistrel Converter - 画像をスマートに変換</translation>
    </message>
</context>
</TS>
