<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutText</name>
    <message>
        <source>Tessaly compiled for Linux 64-bit, compilation date: %1, time: %2</source>
        <translation>Tessaly compilado para Linux de 64 bits, data de compilação: %1, hora: %2</translation>
    </message>
    <message>
        <source>Tessaly v. </source>
        <translation>Tessaly v. </translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Uma ferramenta didática para estudantes, professores e pesquisadores de neurociência, biofísica, engenharia biomédica e inteligência artificial.</translation>
    </message>
    <message>
        <source>Tessaly simulates the following features of real biological neuron:</source>
        <translation>O Tessaly simula as seguintes propriedades de um neurônio biológico real:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) Campos Receptivos (CR) antagônicos</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) Histograma peri-estímulo (PSTH, sinal de saída).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>A descrição completa está disponível em:</translation>
    </message>
    <message>
        <source>Help &gt; Guide (F1) in Tessaly itself, and README.md that comes with its sources.</source>
        <translation>Ajuda &gt; Guia (F1) no próprio Tessaly, e o README.md que acompanha o código-fonte.</translation>
    </message>
    <message>
        <source>Please check out official &quot;Orlavine&quot; site which is available at the address:</source>
        <translation>Visite o site oficial da &quot;Orlavine&quot;, disponível em:</translation>
    </message>
    <message>
        <source>none yet, as the site has not opened; until it does, README.md has everything.</source>
        <translation>nenhum ainda, pois o site ainda não foi aberto; até lá, o README.md contém tudo.</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Local do arquivo INI:</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Marcações de cor e seus significados</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Campo do estímulo luminoso (branco)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histograma peri-estímulo (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>sinal ON (amarelo)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>sinal OFF (cinza)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Campo receptivo do neurônio:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>campo ON (verde)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>campo OFF (vermelho)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>borda do campo (azul)</translation>
    </message>
    <message>
        <source>ON field (sky blue)</source>
        <translation>campo ON (azul-celeste)</translation>
    </message>
    <message>
        <source>OFF field (vermillion)</source>
        <translation>campo OFF (vermelhão)</translation>
    </message>
    <message>
        <source>end of field (yellow)</source>
        <translation>borda do campo (amarelo)</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Default neuron</source>
        <translation>Neurônio padrão</translation>
    </message>
    <message>
        <source>An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that ends at radius 106; the spot above the centre excites it.</source>
        <translation>Um neurônio de centro ON: um centro verde de raio 31 dentro de uma periferia OFF vermelha que termina no raio 106; o ponto luminoso acima do centro o excita.</translation>
    </message>
    <message>
        <source>Small receptive field</source>
        <translation>Campo receptivo pequeno</translation>
    </message>
    <message>
        <source>A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to radius 30: the same spot now falls mostly on the OFF surround and the neuron fires below its spontaneous rate.</source>
        <translation>Uma onda dendrítica curta (Parâmetro nº 1 5, Parâmetro nº 2 8) reduz o campo ao raio 30: o mesmo ponto luminoso agora cai principalmente na periferia OFF e o neurônio dispara abaixo da sua taxa espontânea.</translation>
    </message>
    <message>
        <source>Large receptive field</source>
        <translation>Campo receptivo grande</translation>
    </message>
    <message>
        <source>A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: the spot lies inside the ON centre and the response rises to a sustained plateau without a transient.</source>
        <translation>Uma onda dendrítica mais rápida (Parâmetro nº 1 22) estende o campo até o raio 214: o ponto luminoso fica dentro do centro ON e a resposta sobe até um platô sustentado sem transiente.</translation>
    </message>
    <message>
        <source>OFF-centre neuron</source>
        <translation>Neurônio de centro OFF</translation>
    </message>
    <message>
        <source>With the soma 40 pixels away the wave reaches the centre in its negative phase: the centre is OFF (red), the surround ON (green, bright with the attenuation at 0.02), and the spot lowers the firing below the spontaneous rate.</source>
        <translation>Com o soma a 40 pixels, a onda chega ao centro na sua fase negativa: o centro é OFF (vermelho), a periferia ON (verde, brilhante com a atenuação em 0.02), e o ponto luminoso reduz o disparo abaixo da taxa espontânea.</translation>
    </message>
    <message>
        <source>Spot on the surround</source>
        <translation>Ponto na periferia</translation>
    </message>
    <message>
        <source>A small spot 65 pixels above the centre lies wholly in the OFF surround: the neuron fires below its spontaneous rate while the light is on.</source>
        <translation>Um ponto luminoso pequeno, 65 pixels acima do centro, fica inteiramente na periferia OFF: o neurônio dispara abaixo da sua taxa espontânea enquanto a luz está acesa.</translation>
    </message>
    <message>
        <source>Inverted spot over an OFF centre</source>
        <translation>Ponto invertido sobre um centro OFF</translation>
    </message>
    <message>
        <source>An inverted stimulus lights everything except a spot over the OFF centre of the neuron above: of its field only the ON surround is lit, and the neuron fires above its spontaneous rate.</source>
        <translation>Um estímulo invertido ilumina tudo exceto um ponto sobre o centro OFF do neurônio anterior: do seu campo só a periferia ON é iluminada, e o neurônio dispara acima da sua taxa espontânea.</translation>
    </message>
    <message>
        <source>Vertical grating</source>
        <translation>Grade vertical</translation>
    </message>
    <message>
        <source>Vertical stripes 60 pixels wide put a dark stripe over the centre and light stripes on the surround at either side: the neuron fires below its spontaneous rate.</source>
        <translation>Faixas verticais de 60 pixels de largura colocam uma faixa escura sobre o centro e faixas claras sobre a periferia dos dois lados: o neurônio dispara abaixo da sua taxa espontânea.</translation>
    </message>
    <message>
        <source>Horizontal grating</source>
        <translation>Grade horizontal</translation>
    </message>
    <message>
        <source>The same grating turned by 90 degrees lays a light stripe across the centre: the neuron is excited, with an ON transient above its sustained response.</source>
        <translation>A mesma grade girada em 90 graus coloca uma faixa clara atravessando o centro: o neurônio é excitado, com um transiente ON acima da sua resposta sustentada.</translation>
    </message>
    <message>
        <source>ON transient on a fine time scale</source>
        <translation>Transiente ON numa escala de tempo fina</translation>
    </message>
    <message>
        <source>At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: the centre&apos;s excitation arrives first and peaks at more than twice the sustained response left once the surround&apos;s inhibition has arrived.</source>
        <translation>Com 0.05 unidades de tempo por bin, um ponto centrado de raio 50 mostra o transiente ON: a excitação do centro chega primeiro e atinge um pico de mais do dobro da resposta sustentada que resta depois que a inibição da periferia chegou.</translation>
    </message>
    <message>
        <source>Area summation and centre-surround antagonism (run the experiment)</source>
        <translation>Somação de área e antagonismo centro-periferia (execute o experimento)</translation>
    </message>
    <message>
        <source>Area summation over the sustained phase (bins 40 to 195): the response grows with the spot up to radius 31, the edge of the ON centre, and the OFF surround&apos;s antagonism then pulls it far below the spontaneous rate.</source>
        <translation>Somação de área na fase sustentada (bins 40 a 195): a resposta cresce com o ponto até o raio 31, a borda do centro ON, e depois o antagonismo da periferia OFF a leva muito abaixo da taxa espontânea.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Já existe um arquivo chamado &quot;%1&quot;. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>It is in the folder &quot;%1&quot;.</source>
        <translation>Ele está na pasta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>LabResults</name>
    <message>
        <source>DoG</source>
        <translation>DoG</translation>
    </message>
    <message>
        <source>RoG</source>
        <translation>RoG</translation>
    </message>
    <message>
        <source>DoG profile</source>
        <translation>Perfil DoG</translation>
    </message>
    <message>
        <source>Frequency DoG</source>
        <translation>DoG em frequência</translation>
    </message>
    <message>
        <source>No fit for this protocol</source>
        <translation>Sem ajuste para este protocolo</translation>
    </message>
    <message>
        <source>: no fit: </source>
        <translation>: sem ajuste: </translation>
    </message>
    <message>
        <source>(95 % intervals)</source>
        <translation>(intervalos de 95 %)</translation>
    </message>
    <message>
        <source>model&apos;s centre radius</source>
        <translation>raio do centro do modelo</translation>
    </message>
    <message>
        <source>Radius of stimulus (px)</source>
        <translation>Raio do estímulo (px)</translation>
    </message>
    <message>
        <source>Inner radius (px)</source>
        <translation>Raio interno (px)</translation>
    </message>
    <message>
        <source>Offset along the line (px)</source>
        <translation>Deslocamento na linha (px)</translation>
    </message>
    <message>
        <source>Stripe width (px)</source>
        <translation>Largura da faixa (px)</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotação (°)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s); dashed: spontaneous rate</source>
        <translation>Frequência média de disparo (disparos/s); tracejado: taxa espontânea</translation>
    </message>
    <message>
        <source> (%1 cycles/100 px)</source>
        <translation> (%1 ciclos/100 px)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanhol</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>português do Brasil</translation>
    </message>
</context>
<context>
    <name>MysteryDialogs</name>
    <message>
        <source>Mystery neuron</source>
        <translation>Neurônio misterioso</translation>
    </message>
    <message>
        <source>Seed of the mystery neuron. Everyone who types the same seed
maps the same neuron; keep this one for a neuron of your own.</source>
        <translation>Semente do neurônio misterioso. Todos que digitam a mesma semente
mapeiam o mesmo neurônio; guarde esta para ter um neurônio só seu.</translation>
    </message>
    <message>
        <source>Guess the mystery neuron</source>
        <translation>Adivinhe o neurônio misterioso</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>ON (green): light there excites</source>
        <translation>ON (verde): a luz ali excita</translation>
    </message>
    <message>
        <source>OFF (red): light there inhibits</source>
        <translation>OFF (vermelho): a luz ali inibe</translation>
    </message>
    <message>
        <source>Radius of the receptive field:</source>
        <translation>Raio do campo receptivo:</translation>
    </message>
    <message>
        <source>Centre of the field:</source>
        <translation>Centro do campo:</translation>
    </message>
</context>
<context>
    <name>MysteryPictures</name>
    <message>
        <source>Your guess: radius %1, %2 centre</source>
        <translation>Seu palpite: raio %1, centro %2</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Intervalo do PSTH para calcular a frequência média de disparo</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Raio do campo receptivo</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotação do estímulo (graus)</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atenuação dendrítica (constante de decaimento exponencial)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distância ao soma</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parâmetro nº 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parâmetro nº 2</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Tamanho do estímulo</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Deslocamento X do estímulo</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Deslocamento Y do estímulo</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Atividade espontânea</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala de tempo</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>de (início do intervalo do PSTH)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>até (fim do intervalo do PSTH)</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Receptive field: hidden until the neuron is revealed</source>
        <translation>Campo receptivo: oculto até que o neurônio seja revelado</translation>
    </message>
    <message>
        <source>Receptive field: ON centre, radius %1 pixels</source>
        <translation>Campo receptivo: centro ON, raio de %1 pixels</translation>
    </message>
    <message>
        <source>Receptive field: OFF centre, radius %1 pixels</source>
        <translation>Campo receptivo: centro OFF, raio de %1 pixels</translation>
    </message>
    <message>
        <source>Stimulus: grating, stripes %1 pixels wide, rotated %2 degrees, centred %3 pixels right and %4 pixels up of the field&apos;s centre</source>
        <translation>Estímulo: grade, faixas de %1 pixels de largura, girada %2 graus, centrada %3 pixels à direita e %4 pixels acima do centro do campo</translation>
    </message>
    <message>
        <source>Stimulus: spot of radius %1 pixels, centred %2 pixels right and %3 pixels up of the field&apos;s centre</source>
        <translation>Estímulo: ponto de raio %1 pixels, centrado %2 pixels à direita e %3 pixels acima do centro do campo</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertido</translation>
    </message>
    <message>
        <source>PSTH: not computed</source>
        <translation>PSTH: não calculado</translation>
    </message>
    <message>
        <source>PSTH: peak %1 spikes per second in bin %2, at time %3</source>
        <translation>PSTH: pico de %1 disparos por segundo no bin %2, no tempo %3</translation>
    </message>
    <message>
        <source>Experiment: no run yet</source>
        <translation>Experimento: ainda não executado</translation>
    </message>
    <message>
        <source>Experiment: mean spike frequency against the radius of the stimulus; the values are listed in the table &quot;%1&quot;</source>
        <translation>Experimento: frequência média de disparo em função do raio do estímulo; os valores estão na tabela “%1”</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>Imagem JPG (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound output was found on this computer, so the spikes cannot be played. File &gt; Save spikes as sound… writes the same clicks to a WAV file.</source>
        <translation>Nenhuma saída de som foi encontrada neste computador, então os disparos não podem ser tocados. Arquivo &gt; Salvar disparos como som… grava os mesmos cliques num arquivo WAV.</translation>
    </message>
</context>
<context>
    <name>SpikeCount</name>
    <message>
        <source>Spikes per trial in bins %1–%2: </source>
        <translation>Disparos por ensaio nos bins %1–%2: </translation>
    </message>
    <message>
        <source>%1 (one trial, no SEM)</source>
        <translation>%1 (um ensaio, sem EPM)</translation>
    </message>
    <message>
        <source>%1 ± %2 (mean ± SEM of %3 trials)</source>
        <translation>%1 ± %2 (média ± EPM de %3 ensaios)</translation>
    </message>
    <message>
        <source>Spikes per trial: – (no PSTH to draw trials from)</source>
        <translation>Disparos por ensaio: – (não há PSTH de onde tirar ensaios)</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Tell Tessaly the radius of the hidden field and whether its centre is ON or OFF; it answers how close you came.</source>
        <translation>Diga ao Tessaly o raio do campo oculto e se o seu centro é ON ou OFF; ele responde o quanto você chegou perto.</translation>
    </message>
    <message>
        <source>Ends the mystery: the neuron&apos;s parameters and its field are shown, with your last guess drawn over the field.</source>
        <translation>Encerra o mistério: os parâmetros do neurônio e o seu campo são mostrados, com o seu último palpite desenhado sobre o campo.</translation>
    </message>
    <message>
        <source>How many trials the raster, the clicks and the sound file hold (1 to 100).</source>
        <translation>Quantos ensaios o raster, os cliques e o arquivo de som contêm (1 a 100).</translation>
    </message>
    <message>
        <source>What Run experiment sweeps: area summation (the variable-radius experiment), an annulus, a spot moved across the field, a grating&apos;s stripe width or its rotation.</source>
        <translation>O que Executar experimento varre: somação de área (o experimento de raio variável), um anel, um ponto deslocado através do campo, a largura das faixas de uma grade ou a sua rotação.</translation>
    </message>
    <message>
        <source>Radius in pixels of the position scan&apos;s spot.</source>
        <translation>Raio em pixels do ponto da varredura em linha.</translation>
    </message>
    <message>
        <source>Direction of the position scan&apos;s line through the field&apos;s centre: 0 to the right, 90 upwards.</source>
        <translation>Direção da linha da varredura em linha através do centro do campo: 0 para a direita, 90 para cima.</translation>
    </message>
    <message>
        <source>Degrees between the orientations the grating is turned to.</source>
        <translation>Graus entre as orientações para as quais a grade é girada.</translation>
    </message>
    <message>
        <source>Single Poisson trials per point, with the spike controls&apos; seed and clock, shown as their mean and standard error (0: the noiseless curve alone). With two or more, the fits are made to the means and show 95 % bootstrap intervals.</source>
        <translation>Ensaios de Poisson individuais por ponto, com a semente e o relógio dos controles de disparos, mostrados como sua média e seu erro padrão (0: só a curva sem ruído). Com dois ou mais, os ajustes são feitos sobre as médias e mostram intervalos bootstrap de 95 %.</translation>
    </message>
    <message>
        <source>Seed of the random spike draws: the same seed gives the same trials every time. Change it to see and hear other trials of the same neuron.</source>
        <translation>Semente dos sorteios aleatórios de disparos: a mesma semente dá sempre os mesmos ensaios. Mude-a para ver e ouvir outros ensaios do mesmo neurônio.</translation>
    </message>
    <message>
        <source>The spike clock: how many milliseconds one model time unit lasts (default 10, at which the default neuron&apos;s first spikes come 16 ms after the stimulus, as in a real cell). The raster, the clicks and the sound file follow it.</source>
        <translation>O relógio dos disparos: quantos milissegundos dura uma unidade de tempo do modelo (padrão 10, com o qual os primeiros disparos do neurônio padrão vêm 16 ms depois do estímulo, como numa célula real). O raster, os cliques e o arquivo de som o seguem.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones green, OFF zones red, the field&apos;s edge blue. Brighter colours mean stronger weights.</source>
        <translation>Os parâmetros do neurônio e o seu campo receptivo: zonas ON em verde, zonas OFF em vermelho, a borda do campo em azul. Cores mais brilhantes indicam pesos mais fortes.</translation>
    </message>
    <message>
        <source>Sets the neuron back to attenuation 0.05, distance to soma 18, Parameter #1 11 and Parameter #2 13. Every plot is computed anew.</source>
        <translation>Volta o neurônio para atenuação 0.05, distância ao soma 18, Parâmetro nº 1 11 e Parâmetro nº 2 13. Todos os gráficos são calculados de novo.</translation>
    </message>
    <message>
        <source>Builds the receptive field from the neuron parameters.</source>
        <translation>Constrói o campo receptivo a partir dos parâmetros do neurônio.</translation>
    </message>
    <message>
        <source>The stimulus over the receptive field: lit pixels are drawn lightened. Drag inside the stimulus on the picture to move it, at its rim to resize it.</source>
        <translation>O estímulo sobre o campo receptivo: os pixels iluminados são desenhados clareados. Arraste dentro do estímulo na imagem para movê-lo, e na sua borda para redimensioná-lo.</translation>
    </message>
    <message>
        <source>The kind of light stimulus: a round spot or a grating of stripes.</source>
        <translation>O tipo de estímulo luminoso: um ponto redondo ou uma grade de faixas.</translation>
    </message>
    <message>
        <source>A round spot of light whose radius is the size of the stimulus. The offsets place its centre.</source>
        <translation>Um ponto de luz redondo cujo raio é o tamanho do estímulo. Os deslocamentos posicionam o seu centro.</translation>
    </message>
    <message>
        <source>Parallel light and dark stripes over the whole view, each twice the size of the stimulus wide. The stripe through the stimulus centre is lit, and the rotation turns the stripes.</source>
        <translation>Faixas paralelas claras e escuras sobre toda a vista, cada uma com largura igual ao dobro do tamanho do estímulo. A faixa que passa pelo centro do estímulo é iluminada, e a rotação gira as faixas.</translation>
    </message>
    <message>
        <source>Lights everything except the spot, or a grating&apos;s dark stripes instead of its light ones. Over an OFF-centre neuron it excites by lighting the ON surround, not by darkening the centre.</source>
        <translation>Ilumina tudo exceto o ponto, ou as faixas escuras de uma grade em vez das claras. Sobre um neurônio de centro OFF, excita iluminando a periferia ON, não escurecendo o centro.</translation>
    </message>
    <message>
        <source>Sets the stimulus back to a circular spot of size 36, 30 pixels above the centre, not inverted. Every plot is computed anew.</source>
        <translation>Volta o estímulo para um ponto circular de tamanho 36, 30 pixels acima do centro, não invertido. Todos os gráficos são calculados de novo.</translation>
    </message>
    <message>
        <source>Builds the stimulus over the receptive field.</source>
        <translation>Constrói o estímulo sobre o campo receptivo.</translation>
    </message>
    <message>
        <source>The variable-radius experiment: the response against the radius of a centred spot, which shows area summation and centre-surround antagonism. With a grating it is a sweep of stripe widths instead.</source>
        <translation>O experimento de raio variável: a resposta em função do raio de um ponto centrado, que mostra a somação de área e o antagonismo centro-periferia. Com uma grade, é em vez disso uma varredura de larguras de faixa.</translation>
    </message>
    <message>
        <source>The experiment&apos;s results: for each radius of the centred stimulus, the mean spike frequency over the averaging range. Select cells and press Ctrl+C to copy them.</source>
        <translation>Os resultados do experimento: para cada raio do estímulo centrado, a frequência média de disparo no intervalo de média. Selecione células e pressione Ctrl+C para copiá-las.</translation>
    </message>
    <message>
        <source>The PSTH bins whose spike frequencies are averaged at each radius: from begin up to, but not including, end. The sustained phase shows the surround&apos;s antagonism most clearly.</source>
        <translation>Os bins do PSTH cujas frequências de disparo são promediadas em cada raio: do início até o fim, este não incluído. A fase sustentada mostra com mais clareza o antagonismo da periferia.</translation>
    </message>
    <message>
        <source>Grows a centred stimulus from radius 0 to one pixel short of the field&apos;s radius, one PSTH per radius, and plots the mean spike frequency over the averaging range. The peak marks the optimal radius; the fall beyond it is the surround&apos;s antagonism.</source>
        <translation>Faz crescer um estímulo centrado do raio 0 até um pixel a menos que o raio do campo, um PSTH por raio, e plota a frequência média de disparo no intervalo de média. O pico marca o raio ótimo; a queda depois dele é o antagonismo da periferia.</translation>
    </message>
    <message>
        <source>Stops the running experiment after the radius in progress; the radii done so far are kept.</source>
        <translation>Para o experimento em andamento depois do raio que está sendo calculado; os raios já feitos são mantidos.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>Quanto o experimento em andamento já avançou.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, in per cent of the field&apos;s radius.</source>
        <translation>Quanto o experimento em andamento já avançou, em porcentagem do raio do campo.</translation>
    </message>
    <message>
        <source>Draws the literature&apos;s fitted curves over the data and lists their numbers; a fit that fails says so and draws nothing.</source>
        <translation>Desenha as curvas ajustadas da literatura sobre os dados e lista os seus valores; um ajuste que falha avisa e não desenha nada.</translation>
    </message>
    <message>
        <source>Sets the averaging range back to bins 0 to 30.</source>
        <translation>Volta o intervalo de média para os bins 0 a 30.</translation>
    </message>
    <message>
        <source>Keeps the experiment&apos;s curve as a coloured reference behind later runs, up to 8 curves. The legend names the parameters in which each one differs from the current set.</source>
        <translation>Mantém a curva do experimento como referência colorida atrás das execuções seguintes, até 8 curvas. A legenda cita os parâmetros em que cada uma difere do conjunto atual.</translation>
    </message>
    <message>
        <source>Removes every pinned experiment curve from the plot.</source>
        <translation>Remove do gráfico todas as curvas fixadas do experimento.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: spike frequency over time while the light is on (yellow) and after it goes off (grey).</source>
        <translation>O histograma peri-estímulo: a frequência de disparo ao longo do tempo enquanto a luz está acesa (amarelo) e depois que ela se apaga (cinza).</translation>
    </message>
    <message>
        <source>The PSTH as numbers: bin j lies j times the time scale after the light came on. Select cells and press Ctrl+C to copy them for a spreadsheet.</source>
        <translation>O PSTH em números: o bin j fica j vezes a escala de tempo depois que a luz acendeu. Selecione células e pressione Ctrl+C para copiá-las para uma planilha.</translation>
    </message>
    <message>
        <source>Sets the spontaneous activity back to 30 and the time scale to 0.3, and computes the PSTH anew.</source>
        <translation>Volta a atividade espontânea para 30 e a escala de tempo para 0.3, e calcula o PSTH de novo.</translation>
    </message>
    <message>
        <source>Computes the PSTH of the current neuron and stimulus.</source>
        <translation>Calcula o PSTH do neurônio e do estímulo atuais.</translation>
    </message>
    <message>
        <source>Keeps the PSTH as a coloured reference curve behind the one you get after changing a parameter, up to 8 curves. The legend names the parameters in which each one differs.</source>
        <translation>Mantém o PSTH como curva de referência colorida atrás da que você obtiver depois de mudar um parâmetro, até 8 curvas. A legenda cita os parâmetros em que cada uma difere.</translation>
    </message>
    <message>
        <source>Removes every pinned PSTH curve from the plot.</source>
        <translation>Remove do gráfico todas as curvas fixadas do PSTH.</translation>
    </message>
    <message>
        <source>Draws single trials as rows of blue ticks over the PSTH, one tick per spike, with the PSTH as spikes per second and one time unit as long as the ms/unit beside it says. Saved and copied PSTH images then show it too.</source>
        <translation>Desenha os ensaios individuais como fileiras de traços azuis sobre o PSTH, um traço por disparo, com o PSTH em disparos por segundo e cada unidade de tempo tão longa quanto indica o valor ms/unidade ao lado. As imagens do PSTH salvas e copiadas também o mostram.</translation>
    </message>
    <message>
        <source>The spikes each trial fires in the experiment&apos;s averaging range: their mean over the trials and its standard error (SEM). Compare two stimuli by it.</source>
        <translation>Os disparos que cada ensaio produz no intervalo de média do experimento: a sua média sobre os ensaios e o seu erro padrão (EPM). Compare dois estímulos por ela.</translation>
    </message>
    <message>
        <source>Plays the trials as clicks, one per spike, each trial between 300 ms of spontaneous firing. Click Stop to end it.</source>
        <translation>Toca os ensaios como cliques, um por disparo, com 300 ms de disparo espontâneo entre um ensaio e outro. Clique em Parar para encerrar.</translation>
    </message>
    <message>
        <source>Tessaly&apos;s version, its build, and the settings file in use.</source>
        <translation>A versão do Tessaly, a sua compilação e o arquivo de configurações em uso.</translation>
    </message>
    <message>
        <source>Each page sets one part of the simulation and shows its own plot in the picture on the left.</source>
        <translation>Cada página ajusta uma parte da simulação e mostra o seu próprio gráfico na imagem à esquerda.</translation>
    </message>
    <message>
        <source>The plot of the selected page, 500 by 500 pixels. On the Stimulus page, drag inside the stimulus to move it and at its rim to resize it.</source>
        <translation>O gráfico da página selecionada, de 500 por 500 pixels. Na página Estímulo, arraste dentro do estímulo para movê-lo e na sua borda para redimensioná-lo.</translation>
    </message>
    <message>
        <source>Opens a session file (.tessaly): the parameters, the lab&apos;s protocol, the pins, the experiment&apos;s last results and the spike controls, as they were saved. Ctrl+O.</source>
        <translation>Abre um arquivo de sessão (.tessaly): os parâmetros, o protocolo do laboratório, as curvas fixadas, os últimos resultados do experimento e os controles de disparos, como foram salvos. Ctrl+O.</translation>
    </message>
    <message>
        <source>The last five sessions opened or saved; choose one to open it.</source>
        <translation>As cinco últimas sessões abertas ou salvas; escolha uma para abri-la.</translation>
    </message>
    <message>
        <source>Saves the whole lab to the open session&apos;s file, or asks for a name when none is open. Ctrl+S.</source>
        <translation>Salva todo o laboratório no arquivo da sessão aberta, ou pede um nome quando nenhuma está aberta. Ctrl+S.</translation>
    </message>
    <message>
        <source>Saves the whole lab to a new session file (.tessaly) that Open session reads back. Ctrl+Shift+S.</source>
        <translation>Salva todo o laboratório num novo arquivo de sessão (.tessaly) que Abrir sessão lê de volta. Ctrl+Shift+S.</translation>
    </message>
    <message>
        <source>Loads a parameter file and computes every plot with its values.</source>
        <translation>Carrega um arquivo de parâmetros e calcula todos os gráficos com os seus valores.</translation>
    </message>
    <message>
        <source>Saves the current parameters to a text file that Load neuron parameters reads back.</source>
        <translation>Salva os parâmetros atuais num arquivo de texto que Carregar parâmetros do neurônio lê de volta.</translation>
    </message>
    <message>
        <source>Saves the receptive field picture as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Salva a imagem do campo receptivo como imagem PNG, JPEG ou BMP de 500 por 500, ou como arquivo SVG ou PDF para impressão.</translation>
    </message>
    <message>
        <source>Saves the stimulus over the receptive field as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Salva o estímulo sobre o campo receptivo como imagem PNG, JPEG ou BMP de 500 por 500, ou como arquivo SVG ou PDF para impressão.</translation>
    </message>
    <message>
        <source>Saves the PSTH plot, with its pinned curves and the spike raster when they are shown, as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF drawing that stays sharp.</source>
        <translation>Salva o gráfico do PSTH, com as suas curvas fixadas e o raster de disparos quando estão visíveis, como imagem PNG, JPEG ou BMP de 500 por 500, ou como desenho SVG ou PDF que permanece nítido.</translation>
    </message>
    <message>
        <source>Saves the PSTH as text: 1024 lines, each a bin number and its spike frequency.</source>
        <translation>Salva o PSTH como texto: 1024 linhas, cada uma com um número de bin e a sua frequência de disparo.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s plot, with its pinned curves, as a PNG, JPEG or BMP image or an SVG or PDF drawing. Usable once an experiment has run.</source>
        <translation>Salva o gráfico do experimento, com as suas curvas fixadas, como imagem PNG, JPEG ou BMP ou como desenho SVG ou PDF. Disponível depois que um experimento foi executado.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s table as a CSV file: one line per stimulus radius with its average spike frequency. Usable once an experiment has run.</source>
        <translation>Salva a tabela do experimento como arquivo CSV: uma linha por raio do estímulo com a sua frequência média de disparo. Disponível depois que um experimento foi executado.</translation>
    </message>
    <message>
        <source>Saves the trials&apos; clicks as a WAV sound file (44.1 kHz, mono), the sound Play spikes plays.</source>
        <translation>Salva os cliques dos ensaios como arquivo de som WAV (44.1 kHz, mono), o som que Ouvir disparos toca.</translation>
    </message>
    <message>
        <source>Closes Tessaly, which keeps its settings for the next start.</source>
        <translation>Fecha o Tessaly, que guarda as suas configurações para a próxima inicialização.</translation>
    </message>
    <message>
        <source>Takes back your last change (a value, a switch, a reset or a load) and its plots. While a mystery neuron is hidden, nothing from before it can be taken back.</source>
        <translation>Desfaz a sua última alteração (um valor, uma chave, uma redefinição ou um carregamento) e os seus gráficos. Enquanto um neurônio misterioso está oculto, nada de antes dele pode ser desfeito.</translation>
    </message>
    <message>
        <source>Makes again the change that Undo took back last.</source>
        <translation>Refaz a alteração que Desfazer desfez por último.</translation>
    </message>
    <message>
        <source>Copies the receptive field picture to the clipboard.</source>
        <translation>Copia a imagem do campo receptivo para a área de transferência.</translation>
    </message>
    <message>
        <source>Copies the stimulus picture to the clipboard.</source>
        <translation>Copia a imagem do estímulo para a área de transferência.</translation>
    </message>
    <message>
        <source>Copies the PSTH plot to the clipboard, with its pinned curves and the spike raster when they are shown.</source>
        <translation>Copia o gráfico do PSTH para a área de transferência, com as suas curvas fixadas e o raster de disparos quando estão visíveis.</translation>
    </message>
    <message>
        <source>Copies the PSTH to the clipboard as text, one bin and its spike frequency a line.</source>
        <translation>Copia o PSTH para a área de transferência como texto, um bin e a sua frequência de disparo por linha.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s plot, with its pinned curves, to the clipboard.</source>
        <translation>Copia o gráfico do experimento, com as suas curvas fixadas, para a área de transferência.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s table to the clipboard as tab-separated text, which a spreadsheet pastes into two columns.</source>
        <translation>Copia a tabela do experimento para a área de transferência como texto separado por tabulações, que uma planilha cola em duas colunas.</translation>
    </message>
    <message>
        <source>Shows the About page: version, build and settings file.</source>
        <translation>Mostra a página Sobre: versão, compilação e arquivo de configurações.</translation>
    </message>
    <message>
        <source>Ready parameter sets, each showing one thing this neuron does. Choosing one loads it as Load neuron parameters would.</source>
        <translation>Conjuntos de parâmetros prontos, cada um mostrando algo que este neurônio faz. Escolher um o carrega como Carregar parâmetros do neurônio faria.</translation>
    </message>
    <message>
        <source>Opens the guide: the model, how to read the pictures, and exercises. F1 opens it at the control that has the focus.</source>
        <translation>Abre o guia: o modelo, como ler as imagens, e exercícios. F1 o abre no tópico do controle que tem o foco.</translation>
    </message>
    <message>
        <source>Opens the notes for a lab class in the guide&apos;s window: learning objectives, a worksheet to print and an answer key computed from the model.</source>
        <translation>Abre na janela do guia as notas para uma aula prática: objetivos de aprendizagem, uma folha de exercícios para imprimir e um gabarito calculado a partir do modelo.</translation>
    </message>
    <message>
        <source>Hides a neuron drawn from a seed number for you to map with the stimulus. Everyone who types the same seed gets the same neuron.</source>
        <translation>Oculta um neurônio gerado a partir de um número semente para você mapear com o estímulo. Todos que digitam a mesma semente obtêm o mesmo neurônio.</translation>
    </message>
    <message>
        <source>A hidden neuron is being mapped: its parameters show &quot;?&quot; and its field is grey. Probe it with the stimulus and read the PSTH.</source>
        <translation>Um neurônio oculto está sendo mapeado: os seus parâmetros mostram &quot;?&quot; e o seu campo é cinza. Explore-o com o estímulo e leia o PSTH.</translation>
    </message>
    <message>
        <source>Your estimate of the field&apos;s radius in pixels (1 to 500): where the surround ends and a spot there no longer changes the response.</source>
        <translation>A sua estimativa do raio do campo em pixels (1 a 500): onde a periferia termina e um ponto ali já não muda a resposta.</translation>
    </message>
    <message>
        <source>The centre is ON if a small lit spot there raises the spike frequency above the spontaneous activity.</source>
        <translation>O centro é ON se um pequeno ponto iluminado ali eleva a frequência de disparo acima da atividade espontânea.</translation>
    </message>
    <message>
        <source>The centre is OFF if a small lit spot there lowers the spike frequency below the spontaneous activity.</source>
        <translation>O centro é OFF se um pequeno ponto iluminado ali reduz a frequência de disparo abaixo da atividade espontânea.</translation>
    </message>
    <message>
        <source>Goes back to the place in the guide you read before.</source>
        <translation>Volta ao lugar do guia que você leu antes.</translation>
    </message>
    <message>
        <source>Goes forward again after going back.</source>
        <translation>Avança de novo depois de ter voltado.</translation>
    </message>
    <message>
        <source>Goes to the beginning of the guide and its contents.</source>
        <translation>Vai para o início do guia e o seu sumário.</translation>
    </message>
    <message>
        <source>Radius of the receptive field in pixels, where the surround ends: at the second zero crossing of the dendritic wave beyond the centre. It follows from the neuron parameters and cannot be typed.</source>
        <translation>Raio do campo receptivo em pixels, onde a periferia termina: no segundo cruzamento por zero da onda dendrítica além do centro. Resulta dos parâmetros do neurônio e não pode ser digitado.</translation>
    </message>
    <message>
        <source>Dendritic attenuation k per pixel of path length (0 to 1): a signal from a path of length L keeps exp(-k L) of its strength. Larger values dim the outer field and weaken the surround&apos;s share of the response.</source>
        <translation>Atenuação dendrítica k por pixel de comprimento de trajeto (0 a 1): um sinal de um trajeto de comprimento L conserva exp(-k L) da sua intensidade. Valores maiores enfraquecem o campo externo e reduzem a participação da periferia na resposta.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (red).</source>
        <translation>Distância do plano do campo ao soma em pixels (0 a 50); todo trajeto dendrítico tem pelo menos este comprimento. Define a fase da onda no centro: entre um quarto e três quartos de comprimento de onda o centro passa a ser OFF (vermelho).</translation>
    </message>
    <message>
        <source>Parameter #1: the speed of the dendritic signal, in pixels of path per time unit (0 to 26). A faster signal lengthens the wave and widens the field in proportion, so the zone borders are reached no sooner.</source>
        <translation>Parâmetro nº 1: a velocidade do sinal dendrítico, em pixels de trajeto por unidade de tempo (0 a 26). Um sinal mais rápido alonga a onda e alarga o campo na mesma proporção, de modo que as bordas das zonas não são alcançadas mais cedo.</translation>
    </message>
    <message>
        <source>Parameter #2: the period of the dendritic response wave, in time units (0 to 15); the wavelength is Parameter #1 times Parameter #2 pixels. A longer period widens the centre, the surround and the field, and stretches the PSTH&apos;s times.</source>
        <translation>Parâmetro nº 2: o período da onda de resposta dendrítica, em unidades de tempo (0 a 15); o comprimento de onda é Parâmetro nº 1 vezes Parâmetro nº 2 pixels. Um período mais longo alarga o centro, a periferia e o campo, e estica os tempos do PSTH.</translation>
    </message>
    <message>
        <source>Size of the stimulus in pixels (0 to 600): the spot&apos;s radius, or half the width of a grating&apos;s stripe. Dragging the bar previews the spot as a white disc.</source>
        <translation>Tamanho do estímulo em pixels (0 a 600): o raio do ponto, ou metade da largura de uma faixa da grade. Arrastar a barra mostra uma prévia do ponto como um disco branco.</translation>
    </message>
    <message>
        <source>Horizontal place of the stimulus centre, in pixels right of the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Posição horizontal do centro do estímulo, em pixels à direita do centro do campo (-250 a 250). Valores negativos são definidos com a barra ou arrastando o estímulo na imagem.</translation>
    </message>
    <message>
        <source>Vertical place of the stimulus centre, in pixels above the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Posição vertical do centro do estímulo, em pixels acima do centro do campo (-250 a 250). Valores negativos são definidos com a barra ou arrastando o estímulo na imagem.</translation>
    </message>
    <message>
        <source>Orientation of the grating in degrees (0 to 180): 0 gives vertical stripes, 90 horizontal ones. The stripes turn about the stimulus centre.</source>
        <translation>Orientação da grade em graus (0 a 180): 0 dá faixas verticais, 90 horizontais. As faixas giram em torno do centro do estímulo.</translation>
    </message>
    <message>
        <source>First PSTH bin of the averaging range, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Primeiro bin do PSTH do intervalo de média, de 0 até o bin em que a luz se apaga. Mover a barra marca o intervalo com duas linhas pretas no PSTH.</translation>
    </message>
    <message>
        <source>End of the averaging range: the first bin after it, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Fim do intervalo de média: o primeiro bin depois dele, de 0 até o bin em que a luz se apaga. Mover a barra marca o intervalo com duas linhas pretas no PSTH.</translation>
    </message>
    <message>
        <source>Spike frequency of the neuron without any stimulus (0 to 100), added to every bin of the PSTH. Above 0 it lets inhibition show in the spikes, as a silent cell cannot fire less.</source>
        <translation>Frequência de disparo do neurônio sem nenhum estímulo (0 a 100), somada a cada bin do PSTH. Acima de 0 permite que a inibição apareça nos disparos, já que uma célula silenciosa não pode disparar menos.</translation>
    </message>
    <message>
        <source>Time per PSTH bin, in the model&apos;s time units (0.001 to 1). Smaller values stretch the response over more bins and show the ON transient in detail.</source>
        <translation>Tempo por bin do PSTH, em unidades de tempo do modelo (0.001 a 1). Valores menores espalham a resposta por mais bins e mostram o transiente ON em detalhe.</translation>
    </message>
    <message>
        <source>Chooses the language of the menus, controls, messages and guide, from Tessaly&apos;s next start on. Numbers keep the decimal point in every language.</source>
        <translation>Escolhe o idioma dos menus, controles, mensagens e do guia a partir da próxima inicialização do Tessaly. Os números mantêm o ponto decimal em todos os idiomas.</translation>
    </message>
    <message>
        <source>Draws the pictures, the colour key and the pins in colours that people with a red-green colour-vision deficiency tell apart: ON zones sky blue, OFF zones vermillion.</source>
        <translation>Desenha as imagens, a legenda de cores e as fixações em cores que também pessoas com deficiência na visão vermelho-verde distinguem: zonas ON em azul-celeste, zonas OFF em vermelhão.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones sky blue, OFF zones vermillion, the field&apos;s edge yellow. Brighter colours mean stronger weights.</source>
        <translation>Os parâmetros do neurônio e o seu campo receptivo: zonas ON em azul-celeste, zonas OFF em vermelhão, a borda do campo em amarelo. Cores mais brilhantes indicam pesos mais fortes.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (vermillion).</source>
        <translation>Distância do plano do campo ao soma em pixels (0 a 50); todo trajeto dendrítico tem pelo menos este comprimento. Define a fase da onda no centro: entre um quarto e três quartos de comprimento de onda o centro passa a ser OFF (vermelhão).</translation>
    </message>
    <message>
        <source>Marks the first and last arrival of the neuron&apos;s signals and the switch-off on the PSTH plot (not in saved or copied pictures).</source>
        <translation>Marca a primeira e a última chegada dos sinais do neurônio e o desligamento no gráfico do PSTH (não nas imagens salvas ou copiadas).</translation>
    </message>
    <message>
        <source>The lab&apos;s own averaging window in time units: unchecked, the neuron&apos;s sustained phase, from its last arrival to the switch-off, where the response holds still; checked, the two boxes, from and to. A window that ends before the last arrival is flagged under the table.</source>
        <translation>A janela de promediação própria do laboratório, em unidades de tempo: desmarcada, a fase sustentada do neurônio, da sua última chegada ao desligamento, onde a resposta fica parada; marcada, as duas caixas, de e até. Uma janela que termina antes da última chegada é assinalada sob a tabela.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
</context>
<context>
    <name>tessaly::AudioSinkOutput</name>
    <message>
        <source>The sound output &quot;%1&quot; cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation>A saída de som &quot;%1&quot; não consegue tocar som mono de 16 bits a 44.1 kHz.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExperimentPanel</name>
    <message>
        <source>Run experiment</source>
        <translation>Executar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Parar experimento</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progresso do experimento</translation>
    </message>
    <message>
        <source>Lab window: %1 to %2 time units (bins %3 up to %4).</source>
        <translation>Janela do laboratório: de %1 a %2 unidades de tempo (bins %3 até %4, sem incluí-lo).</translation>
    </message>
    <message>
        <source>The window ends before the neuron&apos;s last arrival at %1 time units: the outer field&apos;s signals are not in these numbers.</source>
        <translation>A janela termina antes da última chegada ao neurônio, em %1 unidades de tempo: os sinais do campo externo não estão nestes números.</translation>
    </message>
</context>
<context>
    <name>tessaly::GuideWindow</name>
    <message>
        <source>Tessaly Guide</source>
        <translation>Guia do Tessaly</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sumário</translation>
    </message>
</context>
<context>
    <name>tessaly::LabControls</name>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Area summation</source>
        <translation>Somação de área</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anel</translation>
    </message>
    <message>
        <source>Position scan</source>
        <translation>Varredura em linha</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Frequência espacial</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Spot size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ângulo (°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Passo (°)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensaios</translation>
    </message>
    <message>
        <source>Lab window</source>
        <translation>Janela do laboratório</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>tessaly::MainWindow</name>
    <message>
        <source>Loading... Tessaly</source>
        <translation>Carregando... Tessaly</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>As configurações padrão estão sendo usadas.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>As configurações não foram salvas.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>Arquivo TXT (*.txt)</translation>
    </message>
    <message>
        <source>The mystery neuron&apos;s parameters stay secret until you reveal it (Help &gt; Reveal), so no parameters were saved.</source>
        <translation>Os parâmetros do neurônio misterioso ficam em segredo até você revelá-lo (Ajuda &gt; Revelar), então nenhum parâmetro foi salvo.</translation>
    </message>
    <message>
        <source>Load neuron parameters from %1</source>
        <translation>Carregar parâmetros do neurônio de %1</translation>
    </message>
    <message>
        <source>Load example %1</source>
        <translation>Carregar exemplo %1</translation>
    </message>
    <message>
        <source>While the mystery neuron lasts, the receptive field and stimulus pictures can be saved as PNG, JPG or BMP images only.</source>
        <translation>Enquanto durar o neurônio misterioso, as imagens do campo receptivo e do estímulo só podem ser salvas como imagens PNG, JPG ou BMP.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Campo receptivo</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experimento de estímulo circular de raio variável</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Criar neurônio</translation>
    </message>
    <message>
        <source>Reset neuron settings</source>
        <translation>Redefinir neurônio</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Estímulo circular</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Estímulo em grade</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Criar estímulo</translation>
    </message>
    <message>
        <source>Reset stimulus settings</source>
        <translation>Redefinir estímulo</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Raio do estímulo</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Frequência média de disparo</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Redefinir experimento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Frequência de disparo</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calcular histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Redefinir PSTH</translation>
    </message>
    <message>
        <source>Restore session</source>
        <translation>Restaurar sessão</translation>
    </message>
    <message>
        <source>Restore the session from %1?</source>
        <translation>Restaurar a sessão de %1?</translation>
    </message>
    <message>
        <source>Tessaly session (*.tessaly)</source>
        <translation>Sessão do Tessaly (*.tessaly)</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Abrir sessão</translation>
    </message>
    <message>
        <source>Open session %1</source>
        <translation>Abrir sessão %1</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>%1[*] – Tessaly</source>
        <translation>%1[*] – Tessaly</translation>
    </message>
    <message>
        <source>Recovered session</source>
        <translation>Sessão recuperada</translation>
    </message>
    <message>
        <source>The session &quot;%1&quot; has unsaved changes. Save them?</source>
        <translation>A sessão &quot;%1&quot; tem alterações não salvas. Deseja salvá-las?</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Som WAV (*.wav)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Exemplos</translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation>&amp;Guia	F1</translation>
    </message>
    <message>
        <source>&amp;Lecturer notes</source>
        <translation>&amp;Notas para o professor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open session…</source>
        <translation>&amp;Abrir sessão…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save session</source>
        <translation>&amp;Salvar sessão</translation>
    </message>
    <message>
        <source>Save session &amp;as…</source>
        <translation>Salvar sessão c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Load neuron parameters</source>
        <translation>&amp;Carregar parâmetros do neurônio</translation>
    </message>
    <message>
        <source>Save &amp;neuron parameters</source>
        <translation>Salvar parâmetros do &amp;neurônio</translation>
    </message>
    <message>
        <source>Save neuron receptive &amp;field image</source>
        <translation>Salvar ima&amp;gem do campo receptivo</translation>
    </message>
    <message>
        <source>Save s&amp;timulus image</source>
        <translation>Salvar imagem do es&amp;tímulo</translation>
    </message>
    <message>
        <source>Save &amp;PSTH image</source>
        <translation>Salvar imagem do PST&amp;H</translation>
    </message>
    <message>
        <source>Save PSTH &amp;data</source>
        <translation>Salvar dados do &amp;PSTH</translation>
    </message>
    <message>
        <source>Save &amp;experiment image</source>
        <translation>Salvar imagem do e&amp;xperimento</translation>
    </message>
    <message>
        <source>Save experi&amp;ment data</source>
        <translation>Salvar dados do experi&amp;mento</translation>
    </message>
    <message>
        <source>Save spikes as so&amp;und…</source>
        <translation>Salvar &amp;disparos como som…</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Copy neuron receptive &amp;field image to clipboard</source>
        <translation>Copiar imagem do &amp;campo receptivo para a área de transferência</translation>
    </message>
    <message>
        <source>Copy &amp;stimulus image to clipboard</source>
        <translation>Copiar imagem do es&amp;tímulo para a área de transferência</translation>
    </message>
    <message>
        <source>Copy &amp;PSTH image to clipboard</source>
        <translation>Copiar imagem do PST&amp;H para a área de transferência</translation>
    </message>
    <message>
        <source>Copy PSTH &amp;data to clipboard</source>
        <translation>Copiar dados do &amp;PSTH para a área de transferência</translation>
    </message>
    <message>
        <source>Copy &amp;experiment image to clipboard</source>
        <translation>Copiar imagem do e&amp;xperimento para a área de transferência</translation>
    </message>
    <message>
        <source>Copy experi&amp;ment data to clipboard</source>
        <translation>Copiar dados do experi&amp;mento para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Shows Tessaly in %1 from its next start.</source>
        <translation>Mostra o Tessaly em %1 a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Tessaly shows the chosen language from its next start.</source>
        <translation>O Tessaly mostrará o idioma escolhido a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Colour-blind safe colours</source>
        <translation>&amp;Cores seguras para daltônicos</translation>
    </message>
    <message>
        <source>Plot of the selected page</source>
        <translation>Gráfico da página escolhida</translation>
    </message>
    <message>
        <source>Experiment results</source>
        <translation>Resultados do experimento</translation>
    </message>
    <message>
        <source>PSTH values</source>
        <translation>Valores do PSTH</translation>
    </message>
    <message>
        <source>Show &amp;arrival times</source>
        <translation>&amp;Mostrar os tempos de chegada</translation>
    </message>
</context>
<context>
    <name>tessaly::MysteryPanel</name>
    <message>
        <source>Mystery neuron, seed %1: probe it with the stimulus.</source>
        <translation>Neurônio misterioso, semente %1: explore-o com o estímulo.</translation>
    </message>
    <message>
        <source>&amp;Mystery neuron…</source>
        <translation>Neurônio &amp;misterioso…</translation>
    </message>
    <message>
        <source>G&amp;uess…</source>
        <translation>A&amp;divinhar…</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Revelar</translation>
    </message>
</context>
<context>
    <name>tessaly::ParameterEditor</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Digite um valor de %1 a %2</translation>
    </message>
</context>
<context>
    <name>tessaly::PinBar</name>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Clear pins</source>
        <translation>Desafixar</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikeControls</name>
    <message>
        <source>Show spike raster</source>
        <translation>Ver raster</translation>
    </message>
    <message>
        <source>&amp;Trials</source>
        <translation>E&amp;nsaios</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Semente</translation>
    </message>
    <message>
        <source>&amp;ms/unit</source>
        <translation>&amp;ms/un.</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikePanel</name>
    <message>
        <source>Play spikes</source>
        <translation>Ouvir disparos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
</TS>
