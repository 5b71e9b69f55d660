<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Convert your pictures smartly</source>
        <translation>Converta suas imagens com inteligência</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source>Add Picture Directory</source>
        <translation>Adicionar pasta de imagens</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>&amp;Add Pictures</source>
        <translation>Incluir &amp;imagens</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Incluir pas&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>&amp;Remover marcadas</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>New Size</source>
        <translation>Novo tam.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Redução</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Marcar todas</translation>
    </message>
    <message>
        <source>C&amp;lear Selections</source>
        <translation>&amp;Desmarcar todas</translation>
    </message>
    <message>
        <source> Picture Preview </source>
        <translation> Pré-visualização </translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Opções de conversão </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Exact size</source>
        <translation>Tamanho exato</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fill and cut</source>
        <translation>Preencher e cortar</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Mesmo tamanho</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado maior</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Don&apos;t enlarge smaller pictures</source>
        <translation>Não ampliar imagens menores</translation>
    </message>
    <message>
        <source>Append Text to New Picture Name:</source>
        <translation>Texto a acrescentar ao novo nome:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Mais opções ...</translation>
    </message>
    <message>
        <source>&amp;Convert Now!</source>
        <translation>&amp;Converter agora!</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (alterado)</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Excluir o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nome do perfil:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>There is no picture file listed in the table.</source>
        <translation>Não há nenhum arquivo de imagem na lista.</translation>
    </message>
    <message>
        <source>There is no picture selected to be converted. Please select at least one picture for the conversion.</source>
        <translation>Nenhuma imagem foi marcada para conversão. Marque pelo menos uma imagem para converter.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Monitorar pasta</translation>
    </message>
    <message>
        <source>Please set an output folder in the options before watching a folder, so that the converted copies are not taken as new pictures.</source>
        <translation>Defina uma pasta de saída nas opções antes de monitorar uma pasta, para que as cópias convertidas não sejam confundidas com novas imagens.</translation>
    </message>
    <message>
        <source>The checked pictures are those of the watched folder, which are converted as they arrive. Check other pictures, or stop watching to convert them again.</source>
        <translation>As imagens marcadas são as da pasta monitorada, que são convertidas à medida que chegam. Marque outras imagens ou pare de monitorar para convertê-las novamente.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is the folder to watch or holds it. A watch never takes pictures from its output folder, so please choose an output folder outside the folder to watch.</source>
        <translation>A pasta de saída &quot;%1&quot; é a pasta a monitorar ou a contém. O monitoramento nunca pega imagens da própria pasta de saída; escolha uma pasta de saída fora da pasta a monitorar.</translation>
    </message>
    <message>
        <source>Watching %1</source>
        <translation>Monitorando %1</translation>
    </message>
    <message>
        <source>Watching %1: the folder is gone; it is watched again when it comes back</source>
        <translation>Monitorando %1: a pasta sumiu; ela volta a ser monitorada quando reaparecer</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be watched, so the watch has ended.</source>
        <translation>Não é possível monitorar a pasta &quot;%1&quot;; o monitoramento terminou.</translation>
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
        <translation>%1 (sem perdas)</translation>
    </message>
    <message>
        <source>%1, over the %2 asked</source>
        <translation>%1, acima do limite de %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>Skipped: a copy of %1</source>
        <translation>Ignorada: cópia de %1</translation>
    </message>
    <message>
        <source>Skipped: a file of that name exists</source>
        <translation>Ignorada: o arquivo já existe</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % less than the originals.</source>
        <translation>As cópias ocupam %1, %2 % menos que os originais.</translation>
    </message>
    <message>
        <source>The copies take %1, %2 % more than the originals.</source>
        <translation>As cópias ocupam %1, %2 % mais que os originais.</translation>
    </message>
    <message>
        <source>%1 picture converted successfully.</source>
        <translation>%1 imagem convertida com sucesso.</translation>
    </message>
    <message>
        <source>%1 pictures converted successfully.</source>
        <translation>%1 imagens convertidas com sucesso.</translation>
    </message>
    <message>
        <source>%1 picture could not be converted.</source>
        <translation>%1 imagem não pôde ser convertida.</translation>
    </message>
    <message>
        <source>%1 pictures could not be converted.</source>
        <translation>%1 imagens não puderam ser convertidas.</translation>
    </message>
    <message>
        <source>%1 picture was not converted because the run was stopped.</source>
        <translation>%1 imagem não foi convertida porque a conversão foi interrompida.</translation>
    </message>
    <message>
        <source>%1 pictures were not converted because the run was stopped.</source>
        <translation>%1 imagens não foram convertidas porque a conversão foi interrompida.</translation>
    </message>
    <message>
        <source>%1 picture was skipped because a file of that name exists.</source>
        <translation>%1 imagem foi ignorada porque já existe um arquivo com esse nome.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because a file of that name exists.</source>
        <translation>%1 imagens foram ignoradas porque já existem arquivos com esses nomes.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Não convertidas:</translation>
    </message>
    <message>
        <source>Written under another name:</source>
        <translation>Gravadas com outro nome:</translation>
    </message>
    <message>
        <source>Over the file size asked:</source>
        <translation>Acima do tamanho de arquivo pedido:</translation>
    </message>
    <message>
        <source>No pictures found in &quot;%1&quot;.</source>
        <translation>Nenhuma imagem encontrada em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read: not a picture this program reads, or damaged</source>
        <translation>Ilegível: formato não suportado ou arquivo danificado</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Picture Files (*.jpg, *.jpeg)</source>
        <translation>Arquivos de imagem (*.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>Other Image Files(*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</source>
        <translation>Outros arquivos de imagem (*.bmp, *.png, *.gif, *.tif, *.tiff, *.tga, *.heic, *.heif, *.avif, *.webp, *.jxl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>not a picture this program reads, or damaged</source>
        <translation>formato não suportado ou arquivo danificado</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>the output folder is missing</source>
        <translation>a pasta de saída não existe</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>não é possível gravar na pasta de saída</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the output name is too long</source>
        <translation>o nome da cópia é longo demais</translation>
    </message>
    <message>
        <source>the part to cut lies outside the picture</source>
        <translation>a parte a recortar está fora da imagem</translation>
    </message>
    <message>
        <source>this format cannot be written by the installed image library</source>
        <translation>a biblioteca de imagens instalada não grava este formato</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>a conversão falhou</translation>
    </message>
    <message>
        <source>No name can be made with this pattern.</source>
        <translation>Não é possível formar um nome com este modelo.</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplo: %1</translation>
    </message>
    <message>
        <source>Replace older copies</source>
        <translation>Substituir cópias antigas</translation>
    </message>
    <message>
        <source>Keep both: number the new copy</source>
        <translation>Manter ambas: numerar a nova cópia</translation>
    </message>
    <message>
        <source>Skip the picture</source>
        <translation>Ignorar a imagem</translation>
    </message>
    <message>
        <source>The name pattern holds an unknown token %1.</source>
        <translation>O modelo de nome contém um marcador desconhecido: %1.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9, as in {n:3}.</source>
        <translation>O número de dígitos do contador em %1 deve ser de 1 a 9, como em {n:3}.</translation>
    </message>
    <message>
        <source>The token %1 takes nothing after a &quot;:&quot;.</source>
        <translation>O marcador %1 não aceita nada depois de &quot;:&quot;.</translation>
    </message>
    <message>
        <source>The date in %1 takes only %Y, %y, %m, %d, %H, %M, %S and %% after a &quot;%&quot;.</source>
        <translation>A data em %1 aceita apenas %Y, %y, %m, %d, %H, %M, %S e %% depois de &quot;%&quot;.</translation>
    </message>
    <message>
        <source>The date in %1 needs a format without a &quot;/&quot;, as in {date:%Y-%m}.</source>
        <translation>A data em %1 precisa de um formato sem &quot;/&quot;, como em {date:%Y-%m}.</translation>
    </message>
    <message>
        <source>The name pattern may not hold control characters (such as a line end).</source>
        <translation>O modelo de nome não pode conter caracteres de controle (como uma quebra de linha).</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;}&quot; without its &quot;{&quot;.</source>
        <translation>O modelo de nome contém um &quot;}&quot; sem o &quot;{&quot; correspondente.</translation>
    </message>
    <message>
        <source>The name pattern holds a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>O modelo de nome contém um &quot;{&quot; sem o &quot;}&quot; correspondente.</translation>
    </message>
    <message>
        <source>The name pattern may not start with &quot;/&quot;: its folders are made under the output folder.</source>
        <translation>O modelo de nome não pode começar com &quot;/&quot;: suas pastas são criadas dentro da pasta de saída.</translation>
    </message>
    <message>
        <source>The name pattern may not hold an empty folder name (&quot;//&quot;, or a &quot;/&quot; at its end).</source>
        <translation>O modelo de nome não pode conter um nome de pasta vazio (&quot;//&quot; ou uma &quot;/&quot; no final).</translation>
    </message>
    <message>
        <source>The name pattern may not hold a folder named &quot;.&quot; or &quot;..&quot;.</source>
        <translation>O modelo de nome não pode conter uma pasta chamada &quot;.&quot; ou &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A part of the name pattern could come out empty: give it text or a token other than {append} and {ext}.</source>
        <translation>Uma parte do modelo de nome pode ficar vazia: inclua nela um texto ou um marcador que não seja {append} nem {ext}.</translation>
    </message>
    <message>
        <source>The name pattern takes at most %1 bytes.</source>
        <translation>O modelo de nome aceita no máximo %1 bytes.</translation>
    </message>
    <message>
        <source>The name pattern is empty.</source>
        <translation>O modelo de nome está vazio.</translation>
    </message>
    <message>
        <source>Keep the picture&apos;s colour profile</source>
        <translation>Manter o perfil de cor da imagem</translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation>Converter para sRGB</translation>
    </message>
    <message>
        <source>Convert to sRGB, no profile</source>
        <translation>Converter para sRGB, sem perfil</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>the original&apos;s modification time</source>
        <translation>a data de modificação do original</translation>
    </message>
    <message>
        <source>the date the photo was taken</source>
        <translation>a data em que a foto foi tirada</translation>
    </message>
    <message>
        <source>The width of new picture is too small.</source>
        <translation>A largura da nova imagem é pequena demais.</translation>
    </message>
    <message>
        <source>The height of the new picture is too small.</source>
        <translation>A altura da nova imagem é pequena demais.</translation>
    </message>
    <message>
        <source>The percent of the new picture must be 1 to 1000.</source>
        <translation>A porcentagem da nova imagem deve ser de 1 a 1000.</translation>
    </message>
    <message>
        <source>Invalid appended text for the new picture name.</source>
        <translation>O texto a acrescentar ao nome da nova imagem é inválido.</translation>
    </message>
    <message>
        <source>%     (80% is recommended, 100% is lossless)</source>
        <translation>%     (80% recomendado, 100% sem perdas)</translation>
    </message>
    <message>
        <source>%     (80% is recommended)</source>
        <translation>%     (80% recomendado)</translation>
    </message>
    <message>
        <source>%     (not used for this format)</source>
        <translation>%     (não usada neste formato)</translation>
    </message>
    <message>
        <source>Invalid output directory, please specify an existed directory.</source>
        <translation>Pasta de saída inválida. Indique uma pasta existente.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is built in and cannot be changed or deleted.</source>
        <translation>O perfil &quot;%1&quot; vem com o programa e não pode ser alterado nem excluído.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>O perfil precisa de um nome.</translation>
    </message>
    <message>
        <source>A preset&apos;s name may not hold a &quot;/&quot; or a control character, start with &quot;.&quot; or be longer than 200 bytes.</source>
        <translation>O nome do perfil não pode conter &quot;/&quot; nem caracteres de controle, começar com &quot;.&quot; nem ter mais de 200 bytes.</translation>
    </message>
    <message>
        <source>Web: fit 2048 px, JPEG 82</source>
        <translation>Web: até 2048 px, JPEG 82</translation>
    </message>
    <message>
        <source>E-mail: fit 1280 px, JPEG 75, no location</source>
        <translation>E-mail: até 1280 px, JPEG 75, sem local</translation>
    </message>
    <message>
        <source>Thumbnails: fill 320 x 320</source>
        <translation>Miniaturas: cortar 320 x 320</translation>
    </message>
    <message>
        <source>Same size as JPEG</source>
        <translation>Mesmo tamanho em JPEG</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be written in &quot;%2&quot;.</source>
        <translation>Não é possível gravar o perfil &quot;%1&quot; em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>There is no saved preset &quot;%1&quot;.</source>
        <translation>Não há nenhum perfil salvo com o nome &quot;%1&quot;.</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed.</source>
        <translation>Desculpe, a conversão da imagem falhou.</translation>
    </message>
    <message>
        <source>Sorry, picture conversion failed: %1.</source>
        <translation>Desculpe, a conversão da imagem falhou: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Já existe um arquivo chamado &quot;%1&quot;. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Invalid new image width!</source>
        <translation>Largura da nova imagem inválida!</translation>
    </message>
    <message>
        <source>Invalid new image height!</source>
        <translation>Altura da nova imagem inválida!</translation>
    </message>
    <message>
        <source>Please specify a file name for the new picture!</source>
        <translation>Indique um nome de arquivo para a nova imagem!</translation>
    </message>
    <message>
        <source>Picture file &quot;%1&quot; not found!</source>
        <translation>Arquivo de imagem &quot;%1&quot; não encontrado!</translation>
    </message>
    <message>
        <source>Congratulations, picture conversion completed successfully. Do you want to view the converted picture?</source>
        <translation>Parabéns, a imagem foi convertida com sucesso. Deseja ver a imagem convertida?</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the existed picture: %1 ?</source>
        <translation>Tem certeza de que deseja substituir a imagem existente %1?</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Ajuste: %1</translation>
    </message>
    <message>
        <source>Picture File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Procurar</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source> Conversion Region </source>
        <translation> Área de conversão </translation>
    </message>
    <message>
        <source>Full Picture</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Part of Picture</source>
        <translation>Parte da imagem</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esq.:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Topo:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source> Conversion Options </source>
        <translation> Opções de conversão </translation>
    </message>
    <message>
        <source>New Width:</source>
        <translation>Nova largura:</translation>
    </message>
    <message>
        <source>New Height:</source>
        <translation>Nova altura:</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>More Options ...</source>
        <translation>Mais opções ...</translation>
    </message>
    <message>
        <source>Convert Now!</source>
        <translation>Converter agora!</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Whole picture in the view</source>
        <translation>Mostrar a imagem inteira</translation>
    </message>
    <message>
        <source>One picture pixel on one screen pixel</source>
        <translation>Um pixel da imagem por pixel da tela</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-, Ctrl+wheel)</source>
        <translation>Diminuir zoom (Ctrl+-, Ctrl+roda do mouse)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, Ctrl+wheel)</source>
        <translation>Aumentar zoom (Ctrl++, Ctrl+roda do mouse)</translation>
    </message>
</context>
<context>
    <name>OutputFolderQuestion</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist. Create it?</source>
        <translation>A pasta de saída &quot;%1&quot; não existe. Deseja criá-la?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be created.</source>
        <translation>Não foi possível criar a pasta de saída &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and pass it on. The full text is in /usr/share/doc/vistrel/copyright.</source>
        <translation>Software livre sob a Licença MIT: você pode usá-lo, copiá-lo, modificá-lo e distribuí-lo. O texto completo está em /usr/share/doc/vistrel/copyright.</translation>
    </message>
    <message>
        <source>Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, libheif and libexif for reading and writing pictures, LittleCMS for their colours; each under its own licence.

This software is based in part on the work of the Independent JPEG Group.</source>
        <translation>Qt 6 para a janela; libjpeg-turbo, libpng com zlib, giflib, libtiff, libwebp, libjxl, libheif e libexif para ler e gravar imagens, LittleCMS para as cores; cada um sob sua própria licença.

Este software é baseado em parte no trabalho do Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the makers of Vistrel Converter</source>
        <translation>Copyright © 2026 os criadores do Vistrel Converter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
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
        <translation>Parando após a imagem atual...</translation>
    </message>
    <message>
        <source>No program to open the manual was found. Open it in a web browser:
%1</source>
        <translation>Nenhum programa para abrir o manual foi encontrado. Abra-o em um navegador:
%1</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>O manual não está instalado.</translation>
    </message>
    <message>
        <source>Pictures are being converted. Stop after the pictures in progress and close?</source>
        <translation>Há imagens sendo convertidas. Parar após as imagens em andamento e fechar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Vistrel Converter - Convert Your Pictures Smartly</source>
        <translation>Vistrel Converter - Converta suas imagens com inteligência</translation>
    </message>
    <message>
        <source>Convert Multiple Pictures</source>
        <translation>Converter várias imagens</translation>
    </message>
    <message>
        <source>Convert One Picture</source>
        <translation>Converter uma imagem</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Adicionar &amp;imagens</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Adicionar &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Watch Folder...</source>
        <translation>&amp;Monitorar pasta...</translation>
    </message>
    <message>
        <source>&amp;Stop Watching</source>
        <translation>Pa&amp;rar de monitorar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Convert &amp;Multiple Pictures</source>
        <translation>Converter &amp;várias imagens</translation>
    </message>
    <message>
        <source>Convert &amp;One Picture</source>
        <translation>Converter &amp;uma imagem</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opções ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Content ...</source>
        <translation>&amp;Conteúdo ...</translation>
    </message>
    <message>
        <source>Vistrel on the &amp;Web</source>
        <translation>Vistrel na &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Vistrel</source>
        <translation>&amp;Sobre o Vistrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <source>The language changes the next time Vistrel starts.</source>
        <translation>O idioma será alterado na próxima vez que o Vistrel for iniciado.</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Follow the Desktop</source>
        <translation>Seguir a área de &amp;trabalho</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
</context>
<context>
    <name>TfmOption</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>More Conversion Options ...</source>
        <translation>Mais opções de conversão ...</translation>
    </message>
    <message>
        <source> Conversion Output Directory </source>
        <translation> Pasta de saída </translation>
    </message>
    <message>
        <source>Same with the source picture file</source>
        <translation>A mesma pasta da imagem original</translation>
    </message>
    <message>
        <source>To directory: </source>
        <translation>Na pasta: </translation>
    </message>
    <message>
        <source>Keep the folder tree under the output folder</source>
        <translation>Manter a estrutura de pastas dentro da pasta de saída</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Modelo de nome:</translation>
    </message>
    <message>
        <source>Put a token in the name pattern</source>
        <translation>Inserir um marcador no modelo de nome</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>No máximo</translation>
    </message>
    <message>
        <source>KB  (0: no limit)</source>
        <translation>KB  (0: sem limite)</translation>
    </message>
    <message>
        <source>Progressive JPEG</source>
        <translation>JPEG progressivo</translation>
    </message>
    <message>
        <source>Smooth resizing (better quality)</source>
        <translation>Redimensionamento suave</translation>
    </message>
    <message>
        <source>Effort:</source>
        <translation>Esforço:</translation>
    </message>
    <message>
        <source>AVIF and JPEG XL: 0 fastest, 9 smallest files</source>
        <translation>AVIF e JPEG XL: 0 mais rápido, 9 arquivos menores</translation>
    </message>
    <message>
        <source>Keep camera information (date, camera, location)</source>
        <translation>Manter informações da câmera (data, câmera, local)</translation>
    </message>
    <message>
        <source>Keep location (GPS)</source>
        <translation>Manter local (GPS)</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Cores:</translation>
    </message>
    <message>
        <source>Copies&apos; file time:</source>
        <translation>Data das cópias:</translation>
    </message>
    <message>
        <source>Include subfolders when adding a folder</source>
        <translation>Incluir subpastas ao adicionar uma pasta</translation>
    </message>
    <message>
        <source>If a copy&apos;s name is taken:</source>
        <translation>Se o nome da cópia já existir:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Cor de fundo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vistrel Converter - Convert your pictures smartly</source>
        <translation>Vistrel Converter - Converta suas imagens com inteligência</translation>
    </message>
</context>
</TS>
