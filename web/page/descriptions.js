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

// The bins of the highest and the lowest of the first count values.
function extremes(values, count) {
  let highest = 0;
  let lowest = 0;
  for (let i = 0; i < count && i < values.length; ++i) {
    if (values[i] > values[highest]) highest = i;
    if (values[i] < values[lowest]) lowest = i;
  }
  return { highest, lowest };
}

// values: the computed bins only.
export function describePsth(values, timeScale, switchOffTime) {
  const { highest, lowest } = extremes(values, values.length);
  return `PSTH: spike frequency in ${values.length} computed bins of ${rounded(timeScale)} time units, ` +
    `from time 0 to ${rounded((values.length - 1) * timeScale)}, the stimulus on until time ${rounded(switchOffTime)}; ` +
    `highest ${rounded(values[highest])} at time ${rounded(highest * timeScale)}, ` +
    `lowest ${rounded(values[lowest])} at time ${rounded(lowest * timeScale)}.`;
}

// What a screen reader announces of a new PSTH.
export function describePsthPeak(values, timeScale) {
  const { highest } = extremes(values, values.length);
  return `New PSTH: peak ${rounded(values[highest])} at time ${rounded(highest * timeScale)}.`;
}

// done: how many radii were computed, from radius 0.
export function describeExperiment(values, done) {
  const { highest, lowest } = extremes(values, done);
  return `Experiment: average spike frequency against stimulus radius 0 to ${Math.max(done - 1, 0)} pixels, ` +
    `highest ${rounded(values[highest])} at radius ${highest}, lowest ${rounded(values[lowest])} at radius ${lowest}.`;
}
