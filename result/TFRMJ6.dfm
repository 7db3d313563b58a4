object FRMJ6: TFRMJ6
  Left = 202
  Top = 133
  Width = 544
  Height = 375
  Caption = 'FRMJ6'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Label2: TLabel
    Left = 360
    Top = 304
    Width = 147
    Height = 13
    Caption = 'Quendorix.'
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label5: TLabel
    Left = 408
    Top = 328
    Width = 49
    Height = 13
    Caption = '03/2000'
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label6: TLabel
    Left = 40
    Top = 32
    Width = 425
    Height = 24
    Caption = 'Para Saber o Número que Você Pensou  .  . .'
    Font.Color = clBlue
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label7: TLabel
    Left = 16
    Top = 320
    Width = 46
    Height = 16
    Caption = 'Home:'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label8: TLabel
    Left = 72
    Top = 320
    Width = 201
    Height = 13
    AutoSize = False
    Cursor = crHandPoint
    Caption = 'http://www.quendorix.example/'
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label1: TLabel
    Left = 208
    Top = 208
    Width = 170
    Height = 24
    Caption = 'O Número Foi . . .'
    Font.Color = clBlue
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object EdResu: TEdit
    Left = 416
    Top = 192
    Width = 81
    Height = 45
    Font.Color = clWindowText
    Font.Height = -32
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
    Text = '0'
  end
  object Button1: TButton
    Left = 168
    Top = 80
    Width = 169
    Height = 41
    Caption = '&Clique Aqui'
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    OnClick = Button1Click
  end
end
