// The pictures' text alternatives: what each canvas shows, in words, from the same numbers.

const Size = 500;

function rounded(value) {
  return Number.isFinite(value) ? String(Number(value.toPrecision(4))) : String(value);
}

// The zone at the field's centre, read from the picture's colours (ON green, OFF red).
function centreZone(pixels) {
  const i = (Math.floor(Size / 2) * Size + Math.floor(Size / 2)) * 4;
  const [red, green] = [pixels[i], pixels[i + 1]];
  if (green > red) return " The centre is an ON zone.";
  if (red > green) return " The centre is an OFF zone.";
  return "";
}

// radiusText: the radius as the field radius editor shows it.
export function describeField(radiusText, pixels) {
  return `Receptive field of radius ${radiusText} pixels: ON zones green, OFF zones red, ` +
    `its edge blue, black outside.${centreZone(pixels)}`;
}

export function describeStimulus(neuron, hidden) {
  const size = neuron.text("RadiusOfStimulus");
  const place = `centred ${neuron.text("StimulusXOffset")} pixels right of and ` +
    `${neuron.text("StimulusYOffset")} pixels above the field's centre`;
  const shape = neuron.value("StimulusType") === 2
    ? `A grating of stripes ${rounded(2 * neuron.value("RadiusOfStimulus"))} pixels wide, lit and dark ` +
      `by turns, rotated ${neuron.text("StimulusRotationAngle")} degrees from vertical, its middle stripe ${place}`
    : `A circular stimulus of radius ${size} pixels, ${place}`;
  const inverted = neuron.value("InvertedStimulus") === 1 ? ", inverted (lit and dark areas swapped)" : "";
  const ground = hidden ? "the hidden field of the mystery neuron" : "the receptive field";
  return `${shape}${inverted}, drawn lightened over ${ground}.`;
}

export function describePsth(values, timeScale) {
  let highest = 0;
  let lowest = 0;
  values.forEach((value, bin) => {
    if (value > values[highest]) highest = bin;
    if (value < values[lowest]) lowest = bin;
  });
  return `PSTH: spike frequency in ${values.length} bins of ${rounded(timeScale)} time units, ` +
    `highest ${rounded(values[highest])} at bin ${highest}, lowest ${rounded(values[lowest])} at bin ${lowest}.`;
}

export function describeExperiment(values, lastRadius) {
  let highest = 0;
  let lowest = 0;
  for (let radius = 0; radius <= lastRadius && radius < values.length; ++radius) {
    if (values[radius] > values[highest]) highest = radius;
    if (values[radius] < values[lowest]) lowest = radius;
  }
  return `Experiment: average spike frequency against stimulus radius 0 to ${lastRadius} pixels, ` +
    `highest ${rounded(values[highest])} at radius ${highest}, lowest ${rounded(values[lowest])} at radius ${lowest}.`;
}
